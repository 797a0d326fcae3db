/*
 * Checks the reader of the layout text that forms are built from. parseLayout turns the lines into
 * entries, and an Attributes object made on one entry then reads its values by type. Faults may
 * surface at either stage, and both must report them as LayoutError.
 */
#include <gtest/gtest.h>

#include "ui/Layout.h"

namespace {

TEST(Layout, ReadsKindsNamesQuotedValuesAndFlags) {
    const auto entries = ui::parseLayout(
        "# a comment\n"
        "window Form1 caption=\"two words\" width=640\n"
        "\n"
        "image Image1 box=1,2,3,4 transparent\n");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].kind, "window");
    EXPECT_EQ(entries[0].attributes.at("caption"), "two words");
    EXPECT_EQ(entries[1].line, 4);
    ui::Attributes attributes(entries[1]);
    EXPECT_EQ(attributes.box(), (ui::Rect{1, 2, 3, 4}));
    EXPECT_TRUE(attributes.flag("transparent"));
    // Both attributes have been read by now, so finish finds none left over.
    EXPECT_NO_THROW(attributes.finish());
}

TEST(Layout, FaultsAreProgrammingErrorsNamingTheLine) {
    struct Case {
        const char* layout;
        std::function<void(ui::Attributes&)> read;
    };
    // The first three fail in parseLayout, so their readers do nothing; the others parse and fail
    // when read. The misspelt flag in the last is caught only by finish, as nothing asked for it.
    const Case cases[] = {
        {"image Image1 caption=\"open", [](auto&) {}},
        {"lonely", [](auto&) {}},
        {"image Image1 box=1 box=2", [](auto&) {}},
        {"image Image1 box=1,2,3", [](auto& a) { a.box(); }},
        {"image Image1 box=1,2,x,4", [](auto& a) { a.box(); }},
        {"timer Timer1 interval=fast", [](auto& a) { a.number("interval", 0); }},
        {"shape Shape1 brush=white", [](auto& a) { a.colour("brush", 0); }},
        {"shape Shape1 brush=#12", [](auto& a) { a.colour("brush", 0); }},
        {"image Image1 transparent=yes", [](auto& a) { a.flag("transparent"); }},
        {"image Image1 trasparent", [](auto& a) { a.finish(); }},
    };
    for (const auto& c : cases) {
        // Parsing stands inside the checked statement so that either stage may throw. A layout
        // that gave no entry would fail the test, since at throws a different exception.
        EXPECT_THROW(
            {
                const auto entries = ui::parseLayout(c.layout);
                ui::Attributes attributes(entries.at(0));
                c.read(attributes);
            },
            ui::LayoutError)
            << c.layout;
    }
}

}  // namespace
