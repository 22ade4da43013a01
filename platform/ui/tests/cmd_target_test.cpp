// Command routing and update handlers.
#include "platform/ui/cmd_target.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::ui {
namespace {

// A chain of targets as a frame routes them: each asks its own table, then
// the next one.
class ChainTarget : public CCmdTarget {
public:
    // The log is held by reference and shared by a whole chain, so it must outlive the targets.
    // The handlers mapped below capture this, so a target has to stay at its address while they
    // can still run.
    ChainTarget(std::string name, std::vector<std::string> &log)
        : name_(std::move(name)), log_(log) {}

    void Handle(unsigned id) {
        // The entry joins name and id, as in "doc:2", so a test can tell which target ran as well
        // as which command.
        MapCommand(id, [this, id] { log_.push_back(name_ + ":" + std::to_string(id)); });
    }
    void HandleRange(unsigned first, unsigned last) {
        MapCommandRange(first, last,
                        [this](unsigned id) { log_.push_back(name_ + ":" + std::to_string(id)); });
    }
    void Disable(unsigned id) {
        MapUpdate(id, [](CCmdUI *ui) { ui->Enable(false); });
    }
    // The link is a plain pointer without ownership. The chain must not loop, because an id that
    // nobody handles would then be passed round without end.
    void SetNext(CCmdTarget *next) { next_ = next; }

    // The target's own table comes first, which is what lets a nearer target shadow a farther one.
    // The code and the ui object travel on unchanged, so commands, queries and updates take the
    // same route. The last target returns false for an id that nobody takes.
    bool OnCmdMsg(unsigned id, CmdCode code, CCmdUI *ui) override {
        if (CCmdTarget::OnCmdMsg(id, code, ui)) {
            return true;
        }
        return next_ != nullptr && next_->OnCmdMsg(id, code, ui);
    }

    using CCmdTarget::MapCommand;
    using CCmdTarget::MapUpdate;

private:
    std::string name_;
    std::vector<std::string> &log_;
    CCmdTarget *next_ = nullptr;
};

// Records the state that an update handler gives.
class ProbeUI : public CCmdUI {
public:
    using CCmdUI::CCmdUI;
    void Enable(bool on) override {
        // The base class still does its own part, and the probe only notes the value afterwards.
        CCmdUI::Enable(on);
        enabled = on;
    }
    void SetCheck(int check) override { checked = check; }
    void SetRadio(bool on) override { radio = on; }
    bool enabled = false;
    // No handler in these tests sets -1, so it means that SetCheck was never called.
    int checked = -1;
    bool radio = false;
};

struct RouteCase {
    unsigned id;
    const char *expected; // the target that runs it, "" for nobody
};

// Messages enter at the view and pass to the document, the frame and the application. Id 1 is
// mapped in view and document and id 2 in document and application, and the nearer one wins each
// time. The range counts both its ends: 10 and 19 reach the application, 20 finds nobody.
TEST(CommandRouting, FirstTargetOfTheChainWithAHandlerRunsTheCommand) {
    std::vector<std::string> log;
    ChainTarget view("view", log), document("doc", log), frame("frame", log), app("app", log);
    view.SetNext(&document);
    document.SetNext(&frame);
    frame.SetNext(&app);
    view.Handle(1);
    document.Handle(1); // shadowed by the view
    document.Handle(2);
    frame.Handle(3);
    app.Handle(2); // shadowed by the document
    app.Handle(4);
    app.HandleRange(10, 19);

    constexpr RouteCase kCases[] = {
        {1, "view"}, {2, "doc"}, {3, "frame"}, {4, "app"}, {10, "app"}, {19, "app"}, {20, ""},
    };
    for (const RouteCase &c : kCases) {
        log.clear();
        const bool handled = view.OnCmdMsg(c.id, CmdCode::Command, nullptr);
        const std::string expected = c.expected;
        // The return value and the log have to agree: true with exactly one entry, or false with
        // none.
        EXPECT_EQ(handled, !expected.empty()) << c.id;
        if (expected.empty()) {
            EXPECT_TRUE(log.empty()) << c.id;
        } else {
            ASSERT_EQ(log.size(), 1u) << c.id;
            EXPECT_EQ(log[0], expected + ":" + std::to_string(c.id));
        }
    }
}

TEST(CommandRouting, QueryTellsWhetherAHandlerExistsWithoutRunningIt) {
    std::vector<std::string> log;
    ChainTarget document("doc", log), app("app", log);
    document.SetNext(&app);
    app.Handle(7);
    // The handler sits in the second target, so a query must walk the chain just as a command
    // does.
    EXPECT_TRUE(document.OnCmdMsg(7, CmdCode::Query, nullptr));
    EXPECT_FALSE(document.OnCmdMsg(8, CmdCode::Query, nullptr));
    EXPECT_TRUE(log.empty());
}

TEST(CommandRouting, LaterHandlerOfTheSameTargetReplacesTheEarlier) {
    std::vector<std::string> log;
    ChainTarget target("t", log);
    // A derived class's constructor runs after its base's, so this replacement rule lets it
    // override a command simply by mapping it again.
    target.MapCommand(5, [&] { log.push_back("base"); });
    target.MapCommand(5, [&] { log.push_back("derived"); });
    target.OnCmdMsg(5, CmdCode::Command, nullptr);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "derived");
}

TEST(CommandUpdate, UpdateHandlerDisablesTheCommand) {
    std::vector<std::string> log;
    ChainTarget view("view", log), document("doc", log);
    view.SetNext(&document);
    document.Handle(32771);
    document.Disable(32771);
    ProbeUI probe(32771);
    // The probe starts out disabled, so it is switched on first; otherwise the final check would
    // pass without the handler having run. The command also has a command handler, which shows
    // that the update handler's word counts for more.
    probe.enabled = true;
    EXPECT_TRUE(probe.DoUpdate(&view, true));
    EXPECT_FALSE(probe.enabled);
}

// With no update handler, DoUpdate returns false, and its second argument decides about commands
// without a command handler: true disables them, false leaves their state alone. A command that
// has a handler is enabled.
TEST(CommandUpdate, CommandWithoutUpdateHandlerIsEnabledExactlyWhenItHasAHandler) {
    std::vector<std::string> log;
    ChainTarget document("doc", log);
    document.Handle(1);
    ProbeUI handled(1);
    EXPECT_FALSE(handled.DoUpdate(&document, true));
    EXPECT_TRUE(handled.enabled);
    ProbeUI orphan(2);
    orphan.enabled = true;
    orphan.DoUpdate(&document, true);
    EXPECT_FALSE(orphan.enabled);
    ProbeUI untouched(2);
    untouched.enabled = true;
    untouched.DoUpdate(&document, false);
    EXPECT_TRUE(untouched.enabled);
}

TEST(CommandUpdate, RangeUpdateHandlerSeesTheIdAndSetsCheckAndRadio) {
    std::vector<std::string> log;
    ChainTarget document("doc", log);
    document.MapUpdate(32787, [](CCmdUI *ui) { ui->SetCheck(1); });
    // The handler gets no id of its own and reads it from the ui object, so this also checks that
    // m_nID carries the command being updated.
    document.MapUpdate(32792, [](CCmdUI *ui) { ui->SetRadio(ui->m_nID == 32792); });
    ProbeUI check(32787);
    check.DoUpdate(&document, true);
    EXPECT_EQ(check.checked, 1);
    ProbeUI radio(32792);
    radio.DoUpdate(&document, true);
    EXPECT_TRUE(radio.radio);
}

} // namespace
} // namespace platform::ui
