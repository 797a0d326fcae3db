/*
 * Hands the game's events to a JavaScript object named RecordPanel, which must be defined before
 * the constructor runs. Only integers cross over, and no state is kept on this side.
 */
#include "RecordPanel.h"

#include <emscripten.h>

#include "game/Rules.h"

namespace web {

namespace {

EM_JS(void, panelOpen, (int seconds), { RecordPanel.open(seconds); });
EM_JS(void, panelClickCounted, (int second), { RecordPanel.clickCounted(second); });
EM_JS(void, panelRecordShown, (int metres), { RecordPanel.recordShown(metres); });

}  // namespace

RecordPanel::RecordPanel() {
    panelOpen(game::rules::countdownTicks);
}

void RecordPanel::clickCounted(int second) {
    panelClickCounted(second);
}

void RecordPanel::recordShown(int metres) {
    panelRecordShown(metres);
}

}  // namespace web
