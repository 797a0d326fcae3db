#pragma once

#include "game/AttemptObserver.h"

namespace web {

// The page's record of this browser's player (RecordPanel.js), told of each counted click
// and each record: the best record with its date, and the last attempt's clicks in each
// countdown second. Kept in the browser's own storage; the game is only watched.
class RecordPanel : public game::AttemptObserver {
  public:
    RecordPanel();

    void clickCounted(int second) override;
    void recordShown(int metres) override;
};

}  // namespace web
