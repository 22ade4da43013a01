// Command routing: every object that can handle commands is a CCmdTarget with
// its own table of command and update handlers. A frame routes a command
// through the active view, the view's document, itself and the application;
// the first target with a handler runs it.
#pragma once

#include "platform/export.h"

#include <functional>
#include <string>
#include <vector>

namespace platform::ui {

class CCmdTarget;

// The state of one command as its update handler sees it. A menu item, a
// tool-bar button or a mere probe derive from this and apply the state.
class TV_EXPORT CCmdUI {
public:
    explicit CCmdUI(unsigned id) : m_nID(id) {}
    virtual ~CCmdUI() = default;

    virtual void Enable(bool on = true);
    // 0 unchecked, 1 checked.
    virtual void SetCheck(int check = 1);
    virtual void SetRadio(bool on = true);
    virtual void SetText(const std::u16string &text);

    // Runs the update handler of the command along the route that starts at
    // target. A command with neither an update handler nor a command handler
    // is disabled when disableIfNoHandler is set. Returns whether an update
    // handler ran.
    bool DoUpdate(CCmdTarget *target, bool disableIfNoHandler);

    unsigned m_nID;
    bool m_bEnableChanged = false;
};

// Ways in which a command reaches a target.
enum class CmdCode {
    Command, // run the command
    Update,  // run the update handler with the given CCmdUI
    Query,   // only tell whether a command handler exists
};

class TV_EXPORT CCmdTarget {
public:
    CCmdTarget() = default;
    CCmdTarget(const CCmdTarget &) = delete;
    CCmdTarget &operator=(const CCmdTarget &) = delete;
    virtual ~CCmdTarget() = default;

    // Looks the command up in this target's own table; routing targets
    // override it to ask the others of their route as well.
    virtual bool OnCmdMsg(unsigned id, CmdCode code, CCmdUI *ui);

protected:
    void MapCommand(unsigned id, std::function<void()> handler);
    void MapCommandRange(unsigned first, unsigned last, std::function<void(unsigned)> handler);
    void MapUpdate(unsigned id, std::function<void(CCmdUI *)> handler);
    void MapUpdateRange(unsigned first, unsigned last, std::function<void(CCmdUI *)> handler);

private:
    struct CommandEntry {
        unsigned first;
        unsigned last;
        std::function<void(unsigned)> run;
    };
    struct UpdateEntry {
        unsigned first;
        unsigned last;
        std::function<void(CCmdUI *)> run;
    };
    std::vector<CommandEntry> commands_;
    std::vector<UpdateEntry> updates_;
};

} // namespace platform::ui
