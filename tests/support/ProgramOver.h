#pragma once

// What every whole-program fixture shares, whatever its backend: the main form made as each
// product's entry point makes it, and a folder of simple art made the current one.
#include <cstdint>

#include "ArtFolder.h"
#include "Unit12.h"
#include "ui/Application.h"

namespace colours {
inline constexpr std::uint32_t field = 0x228833;
inline constexpr std::uint32_t key = 0xFF00FF;  // see-through in the sprites
inline constexpr std::uint32_t thrower = 0x3355AA;
inline constexpr std::uint32_t projectile = 0xDD7722;
}  // namespace colours

inline TForm12& startForm(ui::Application& application) {
    application.Initialize();
    return application.CreateForm<TForm12>();
}

// The whole program over a backend of type `Backend`, in a folder of simple art: a green
// field, and sprites that are solid colour over a magenta key that fills their bottom row.
template <typename Backend>
struct ProgramOver {
    ArtFolder art;
    Backend backend;
    ui::Application application{backend};
    TForm12* form = nullptr;

    ProgramOver() {
        art.write("cg/h.bmp", solid(640, 480, colours::field));
        for (const char* pose : {"cg/a1.bmp", "cg/a2.bmp", "cg/a3.bmp"}) {
            art.write(pose, sprite(colours::thrower));
        }
        art.write("cg/b.bmp", sprite(colours::projectile));
        form = &startForm(application);
    }

    static ui::Picture sprite(std::uint32_t colour) {
        auto picture = solid(64, 96, colour);
        for (int x = 0; x < 64; ++x) {
            picture.pixels[95 * 64 + x] = colours::key;
        }
        return picture;
    }

    const game::Integers& state() const { return form->integers(); }
};
