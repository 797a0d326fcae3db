#pragma once

#include <string>
#include <vector>

namespace ui {

// The access keys a double-byte system adds to menu texts that have none: "(&Y)" after
// each text of a level, lettered back from Z so that the last item takes Z.
std::vector<std::string> withAccessKeys(const std::vector<std::string>& captions);

}  // namespace ui
