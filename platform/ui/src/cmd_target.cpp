/*
 * Routes command ids to registered handlers and sets the state of the items that show them. The
 * Map functions append id ranges to two tables, which OnCmdMsg searches from the end. DoUpdate
 * tries the update handlers first and can fall back on asking whether a command handler exists.
 */
#include "platform/ui/cmd_target.h"

namespace platform::ui {

void CCmdUI::Enable(bool) {
    // An override has to call this base version, or DoUpdate does not learn that the enabled state
    // was already set.
    m_bEnableChanged = true;
}
void CCmdUI::SetCheck(int) {}
void CCmdUI::SetRadio(bool) {}
void CCmdUI::SetText(const std::u16string &) {}

bool CCmdUI::DoUpdate(CCmdTarget *target, bool disableIfNoHandler) {
    if (target == nullptr) {
        return false;
    }
    m_bEnableChanged = false;
    const bool updated = target->OnCmdMsg(m_nID, CmdCode::Update, this);
    if (!updated && disableIfNoHandler && !m_bEnableChanged) {
        // Query looks for a command handler without running it, so an item that nobody handles
        // ends up disabled.
        Enable(target->OnCmdMsg(m_nID, CmdCode::Query, nullptr));
    }
    return updated;
}

// An update without a ui object matches nothing and returns false.
bool CCmdTarget::OnCmdMsg(unsigned id, CmdCode code, CCmdUI *ui) {
    if (code == CmdCode::Update) {
        // Later entries win, so that a derived class's handler replaces its base's.
        for (auto it = updates_.rbegin(); it != updates_.rend(); ++it) {
            const UpdateEntry &entry = *it;
            if (id >= entry.first && id <= entry.last && ui != nullptr) {
                entry.run(ui);
                return true;
            }
        }
        return false;
    }
    for (auto it = commands_.rbegin(); it != commands_.rend(); ++it) {
        const CommandEntry &entry = *it;
        if (id >= entry.first && id <= entry.last) {
            if (code == CmdCode::Command) {
                entry.run(id);
            }
            return true;
        }
    }
    return false;
}

void CCmdTarget::MapCommand(unsigned id, std::function<void()> handler) {
    // A single id is stored as a range of one.
    commands_.push_back({id, id, [h = std::move(handler)](unsigned) { h(); }});
}

void CCmdTarget::MapCommandRange(unsigned first, unsigned last,
                                 std::function<void(unsigned)> handler) {
    commands_.push_back({first, last, std::move(handler)});
}

void CCmdTarget::MapUpdate(unsigned id, std::function<void(CCmdUI *)> handler) {
    updates_.push_back({id, id, std::move(handler)});
}

void CCmdTarget::MapUpdateRange(unsigned first, unsigned last,
                                std::function<void(CCmdUI *)> handler) {
    updates_.push_back({first, last, std::move(handler)});
}

} // namespace platform::ui
