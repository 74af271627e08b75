#pragma once

namespace core {
class PersistentData;
}

namespace interface {

// What every reward dialog does around a grant: find the hub's record, and afterwards save it and
// redraw the menu's top bar so the new counts show at once.
class RewardRecord {
public:
    // The hub's record; none, with an error naming the dialog, when there is no hub.
    static core::PersistentData* Find(const char* dialog);
    // Saves the record and redraws the top bar of the scene's navigator, when there is one.
    static void SaveAndRedraw(const core::PersistentData& record);
};

}  // namespace interface
