// Reading a stored layout into a form's components.
#include "bitmap/BitmapReader.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Shape.h"

namespace ui {

// Turns layout entries into components that the form owns. The steps run in a fixed order: add()
// for each entry, finish() once every component exists, then fireCreate(). Menu links and the
// create handler are only noted during add(), because both may depend on components that come
// later in the layout.
class Form::Builder {
  public:
    Builder(Form& form, const Resources& resources, const Handlers& handlers)
        : form_(form), resources_(resources), handlers_(handlers) {}

    void add(const LayoutEntry& entry) {
        Attributes attributes(entry);
        if (entry.kind == "window") {
            window(attributes);
        } else if (entry.kind == "image") {
            image(entry.name, attributes);
        } else if (entry.kind == "shape") {
            shape(entry.name, attributes);
        } else if (entry.kind == "label") {
            label(entry.name, attributes);
        } else if (entry.kind == "timer") {
            timer(entry.name, attributes);
        } else if (entry.kind == "menu") {
            // Makes no component: the name only marks which items belong to the top level. The
            // window's menu attribute sets the same field, so the later of the two entries
            // decides.
            menuBar_ = entry.name;
        } else if (entry.kind == "item") {
            item(entry.name, attributes);
        } else {
            attributes.fail("unknown kind " + entry.kind);
        }
        // Each branch must have read every attribute it accepts by this point, since any left
        // unread is rejected here.
        attributes.finish();
    }

    void finish() {
        // A window entry that omits its width or height reads it as 0 and so ends up here too.
        if (form_.window_.clientWidth <= 0 || form_.window_.clientHeight <= 0) {
            throw LayoutError("the layout has no window with a client size");
        }
        std::vector<MenuItem*> bar;
        // Parents are looked up only now, so an item may stand in the layout before the drop-down
        // that holds it. A parent that names no item makes component() throw LayoutError.
        for (const auto& [item, parent] : parents_) {
            if (parent == menuBar_) {
                bar.push_back(item);
            } else {
                form_.component<MenuItem>(parent).items.push_back(item);
            }
        }
        // Has to follow the loop, as the entries are built from the finished items lists.
        form_.window_.menuBar = menuEntries(bar);
    }

    void fireCreate() const {
        if (onCreate_) {
            onCreate_();
        }
    }

  private:
    Form& form_;
    const Resources& resources_;
    const Handlers& handlers_;
    std::string menuBar_;
    // The pointers stay good while menuItems_ grows: the vector moves its unique_ptrs, not the
    // items they own.
    std::vector<std::pair<MenuItem*, std::string>> parents_;
    std::function<void()> onCreate_;

    // Without the attribute the result is an empty function, which callers test before they call
    // it, as fireCreate() and Form::release do. A name that is given but not offered is an error.
    std::function<void()> handler(Attributes& attributes, const std::string& key) {
        const auto name = attributes.text(key);
        if (name.empty()) {
            return {};
        }
        const auto found = handlers_.find(name);
        if (found == handlers_.end()) {
            attributes.fail("no handler " + name);
        }
        return found->second;
    }

    // Hands back a view of the stored bytes, without copying them.
    std::span<const std::uint8_t> resource(Attributes& attributes, const std::string& name) {
        const auto found = resources_.find(name);
        if (found == resources_.end()) {
            attributes.fail("no stored data " + name);
        }
        return found->second;
    }

    void window(Attributes& attributes) {
        auto& w = form_.window_;
        w.caption = attributes.text("caption");
        // The field is known by the game's name, which the caption is.
        w.fieldName = w.caption;
        w.clientWidth = attributes.number("width", 0);
        w.clientHeight = attributes.number("height", 0);
        w.colour = attributes.colour("colour", 0);
        const auto icon = attributes.text("icon");
        if (!icon.empty()) {
            w.iconPng = resource(attributes, icon);
        }
        menuBar_ = attributes.text("menu");
        // Kept for fireCreate(), as the components further down the layout do not exist yet.
        onCreate_ = handler(attributes, "oncreate");
    }

    void image(const std::string& name, Attributes& attributes) {
        const Rect box = attributes.box();
        auto image = std::make_unique<Image>(form_, name, box, attributes.flag("transparent"));
        const auto picture = attributes.text("picture");
        if (!picture.empty()) {
            image->setPicture(decodeBitmap(resource(attributes, picture)));
        }
        image->OnClick = handler(attributes, "onclick");
        // Entries come bottom first, so appending keeps controls_ in stacking order, which
        // painting and hit testing rely on.
        form_.controls_.push_back(std::move(image));
    }

    void shape(const std::string& name, Attributes& attributes) {
        const Rect box = attributes.box();
        form_.controls_.push_back(
            std::make_unique<Shape>(form_, name, box, attributes.colour("brush", 0xFFFFFF)));
    }

    void label(const std::string& name, Attributes& attributes) {
        const Rect box = attributes.box();
        Font font{attributes.text("font"), attributes.number("size", 0), attributes.flag("bold"),
                  attributes.colour("colour", 0)};
        form_.controls_.push_back(std::make_unique<Label>(form_, name, box, std::move(font),
                                                          attributes.flag("announced")));
    }

    void timer(const std::string& name, Attributes& attributes) {
        const int interval = attributes.number("interval", Timer::defaultInterval);
        // A shorter interval would always be due again, and the loop would tick it for ever.
        if (interval < 1) {
            attributes.fail("interval must be at least 1 ms");
        }
        auto timer = std::make_unique<Timer>(form_.host_.timers(), name, interval);
        timer->OnTimer = handler(attributes, "ontimer");
        form_.timers_.push_back(std::move(timer));
    }

    void item(const std::string& name, Attributes& attributes) {
        auto item = std::make_unique<MenuItem>();
        item->name = name;
        item->Caption = attributes.text("caption");
        // Numbers count from 1 in layout order: the first item gets 1, the second 2. Drop-downs
        // use up a number too, though Form::menuItem passes over them.
        item->command = static_cast<int>(form_.menuItems_.size()) + 1;
        item->OnClick = handler(attributes, "onclick");
        // The pointer must be taken before the next line moves the item away.
        parents_.emplace_back(item.get(), attributes.text("in"));
        form_.menuItems_.push_back(std::move(item));
    }
};

void Form::loadLayout(std::string_view layout, const Resources& resources, const Handlers& handlers,
                      const std::function<void()>& keepComponents) {
    // The builder lasts only for this call, so resources and handlers are not referred to
    // afterwards; the handlers bound to components are copies.
    Builder builder(*this, resources, handlers);
    for (const auto& entry : parseLayout(layout)) {
        builder.add(entry);
    }
    builder.finish();
    if (keepComponents) {
        keepComponents();
    }
    builder.fireCreate();
}

}  // namespace ui
