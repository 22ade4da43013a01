/*
 * Builds the main window in stages and routes its commands. OnCreateClient makes the panes and
 * links them to the document and to each other; OnCreate adds the bars, starts a direction and
 * lists the directions in the menu, relying on the document pointer set by OnCreateClient. The
 * font settings live in globals: the constructor loads them from the profile, and ApplyFonts
 * combines them with the current direction's languages, sets both panes and writes them back.
 */
#include "ptralvex/main_frame.h"

#include "ptralvex/about_dlg.h"
#include "ptralvex/globals.h"
#include "ptralvex/options_dlg.h"
#include "ptralvex/tralvex_doc.h"
#include "ptralvex/tralvex_view.h"

#include "platform/ui/app.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window_messages.h"
#include "translator/messages.h"
#include "translator/profile.h"

#include <array>
#include <vector>

namespace ptralvex {

using namespace platform::ui;

namespace {

constexpr int kTemplateBoxWidth = 100;
constexpr int kBandMinWidth = 3;
constexpr int kBandMinHeight = 25;
// Both positions count from zero and depend on the layout of MainMenu: popup 2 is Translate, and
// position 5 lies between its two adjacent separators. Adding or moving entries there means
// adjusting these values.
constexpr int kDirectionMenuPopup = 2;
constexpr int kDirectionMenuPosition = 5;
constexpr int kSmallIconSize = 16;

// The two neighbouring separators in the Translate popup are intentional: OnCreate inserts the
// directions between them.
std::vector<MenuEntry> MainMenu() {
    using M = MenuEntry;
    return {
        M::Popup(u"&File",
                 {M::Item(u"&New\tCtrl+N", kIdFileNew), M::Item(u"&Open...\tCtrl+O", kIdFileOpen),
                  M::Separator(), M::Item(u"Save So&urce...", kIdSaveSource),
                  M::Item(u"Save &Target...", kIdSaveTarget), M::Separator(),
                  M::Item(u"Recent File", kIdFileMruFirst), M::Separator(),
                  M::Item(u"&About...", kIdAppAbout), M::Item(u"&Close\tCtrl+W", kIdAppExit)}),
        M::Popup(u"&Edit",
                 {M::Item(u"&Undo\tCtrl+Z", kIdEditUndo), M::Separator(),
                  M::Item(u"Cu&t\tCtrl+X", kIdEditCut), M::Item(u"&Copy\tCtrl+C", kIdEditCopy),
                  M::Item(u"&Paste\tCtrl+V", kIdEditPaste),
                  M::Item(u"&Select All\tCtrl+A", kIdEditSelectAll), M::Separator(),
                  M::Item(u"&Options...", kIdOptions)}),
        M::Popup(u"&Translate",
                 {M::Item(u"&Text\tCtrl+T", kIdTranslate),
                  M::Item(u"C&lipboard\tCtrl+L", kIdTranslateClipboard), M::Separator(),
                  M::Item(u"&Return Translation\tCtrl+R", kIdReturnTranslation), M::Separator(),
                  M::Separator(), M::Item(u"Translate &on-the-fly", kIdTranslateOnTheFly)}),
    };
}

constexpr std::uint8_t kCtrl = kFVirtKey | kFControl;
constexpr std::uint8_t kAlt = kFVirtKey | kFAlt;
// With kFVirtKey the key is a virtual-key code, and for letters these equal the capitals, so the
// letters must stay upper case. Undo is listed twice, for Alt+Backspace and Ctrl+Z.
constexpr std::array kAccelerators{
    Accelerator{kCtrl, 'A', kIdEditSelectAll},
    Accelerator{kCtrl, 'C', kIdEditCopy},
    Accelerator{kAlt, 'H', kIdHelp},
    Accelerator{kCtrl, 'I', kIdSystemInfo},
    Accelerator{kCtrl, 'L', kIdTranslateClipboard},
    Accelerator{kCtrl, 'N', kIdFileNew},
    Accelerator{kCtrl, 'O', kIdFileOpen},
    Accelerator{kCtrl, 'R', kIdReturnTranslation},
    Accelerator{kCtrl, 'S', kIdSaveBoth},
    Accelerator{kCtrl, 'T', kIdTranslate},
    Accelerator{kCtrl, 'V', kIdEditPaste},
    Accelerator{kAlt, kVkBack, kIdEditUndo},
    Accelerator{kCtrl, kVkTab, kIdNextPane},
    Accelerator{kCtrl, 'W', kIdAppExit},
    Accelerator{kCtrl, 'X', kIdEditCut},
    Accelerator{kCtrl, 'Z', kIdEditUndo},
};

// Entries with id 0 carry no command or text and part the buttons into groups.
const std::array kToolButtons{
    ToolButton{kIdEditCopy, u"Copy"},
    ToolButton{kIdEditPaste, u"Paste"},
    ToolButton{0, {}},
    ToolButton{kIdTranslate, u"Translate"},
    ToolButton{0, {}},
    ToolButton{kIdTranslateClipboard, u"Clipboard"},
    ToolButton{kIdReturnTranslation, u"Return"},
};

struct CharSetRule {
    std::uint16_t language;
    std::uint16_t other; // 0: any
    std::uint8_t charSet;
};

// The first matching rule wins, so English beside Russian must stand before English beside any
// language. An English pane gets 204 next to Russian and 0 next to French.
constexpr std::array kCharSetRules{
    CharSetRule{translator::kLanguageRussian, 0, 204},
    CharSetRule{translator::kLanguageFrench, 0, 238},
    CharSetRule{translator::kLanguageEnglish, translator::kLanguageRussian, 204},
    CharSetRule{translator::kLanguageEnglish, 0, 0},
};
// Used for a language without a rule, such as when no direction is current and the language
// matches none of the table.
constexpr std::uint8_t kDefaultCharSet = 1;

} // namespace

std::uint8_t PaneCharSet(std::uint16_t language, std::uint16_t other) noexcept {
    for (const CharSetRule &rule : kCharSetRules) {
        if (rule.language == language && (rule.other == 0 || rule.other == other))
            return rule.charSet;
    }
    return kDefaultCharSet;
}

CMainFrame::CMainFrame() {
    // ApplyFonts needs the resolution to turn points into a height, so it is read before any font
    // is made.
    g_nLogPixelsY = ScreenLogPixelsY();
    // The profile values replace the initial name and size held in the globals.
    g_strFontName = translator::ReadProfileString(translator::kFontName);
    g_nFontSize = static_cast<int>(translator::ReadProfileInt(translator::kFontSize));
    MapCommand(kIdOptions, [this] { OnOptions(); });
    MapCommand(kIdSystemInfo, [this] { OnSystemInfo(); });
    SetMessageHandler(kWmHelp, [this](WParam, LParam) -> LResult { return OnHelpInfo() ? 1 : 0; });
}

CMainFrame::~CMainFrame() {
    m_hSourceFont.reset();
    m_hTargetFont.reset();
}

bool CMainFrame::OnCreateClient(CCreateContext *context) {
    Rect client;
    GetClientRect(client);
    if (!m_wndSplitter.CreateStatic(this, 2, 1))
        return false;
    const auto makeView = [] { return std::make_unique<CTralvexView>(); };
    // The upper pane gets two fifths of the client height: 300 pixels give 120.
    const int upper = static_cast<int>(static_cast<float>(client.Height()) / 2.5f);
    if (!m_wndSplitter.CreateView(0, 0, makeView, {0, upper}, context) ||
        !m_wndSplitter.CreateView(1, 0, makeView, {0, 0}, context))
        return false;
    // The splitter hands back general panes; the casts confirm that both are translator views
    // before they are used.
    m_pSourceView = dynamic_cast<CTralvexView *>(m_wndSplitter.GetPane(0, 0));
    m_pTargetView = dynamic_cast<CTralvexView *>(m_wndSplitter.GetPane(1, 0));
    if (m_pSourceView == nullptr || m_pTargetView == nullptr)
        return false;
    // Both panes are of the same class, and this field tells them apart.
    m_pSourceView->m_bSourcePane = PANE_SOURCE;
    m_pTargetView->m_bSourcePane = PANE_TARGET;
    m_pDocument = dynamic_cast<CTralvexDoc *>(m_pSourceView->GetDocument());
    if (m_pDocument == nullptr)
        return false;
    // The document and both views receive the same pair of pointers, so each can reach either
    // pane. This is done before a view is made active.
    m_pDocument->SetViews(m_pSourceView, m_pTargetView);
    m_pSourceView->SetSiblings(m_pSourceView, m_pTargetView, &m_wndSplitter);
    m_pTargetView->SetSiblings(m_pSourceView, m_pTargetView, &m_wndSplitter);
    m_pDocument->m_pFrame = this;
    SetActiveView(m_pSourceView);
    return true;
}

int CMainFrame::OnCreate(CCreateContext *context) {
    // m_pDocument, used further down, is set in OnCreateClient, so the client area has to exist by
    // the time the direction is started. A result of -1 from here on abandons the window's
    // creation.
    if (CFrameWnd::OnCreate(context) == -1)
        return -1;
    SetIcon(kResourceMain, kSmallIconSize);
    if (!m_wndMenuBar.Create(this, BarAlign::Top) || !m_wndMenuBar.InsertMenuBar(MainMenu()))
        return -1;
    if (!m_wndToolBar.Create(this, BarAlign::Bottom))
        return -1;
    // The box must exist before StartUpDirection, because making a direction current refills the
    // template list, and the methods that fill the box do nothing while this pointer is null.
    m_hTemplateBox = m_wndToolBar.InsertComboBox(kTemplateBoxWidth, kIdTemplateBox);
    if (m_hTemplateBox == nullptr)
        return -1;
    m_hTemplateBox->ResetContent();
    m_wndToolBar.AddButtons(kToolButtons);
    if (!m_wndReBar.Create(this, BarAlign::Bottom) ||
        !m_wndReBar.InsertBand(m_wndToolBar, kBandMinWidth, kBandMinHeight))
        return -1;
    m_wndReBar.ShowBand(0, true);
    SetAccelerators(kAccelerators);

    // Fails only when no direction can be started; the window is then not created.
    if (!StartUpDirection(m_pDocument))
        return -1;

    CMenu menu = m_wndMenuBar.GetMenu();
    CMenu popup = menu.GetSubMenu(kDirectionMenuPopup);
    translator::DirectionList &list = Directions();
    for (int i = 0; i < list.Count(); ++i) {
        const std::uint32_t id = kIdFirstDirection + static_cast<std::uint32_t>(i);
        // The id is recorded in the list even if the popup is missing. Direction i gets
        // kIdFirstDirection + i and menu position 5 + i, so two directions take positions 5 and 6
        // and push the on-the-fly entry from 6 to 8.
        list.SetMenuCommandId(i, id);
        if (!popup.IsNull())
            popup.InsertMenu(kDirectionMenuPosition + i, id, list.Name(i));
    }
    // Comes after the direction has been chosen, since the character sets follow its languages,
    // and before the window is shown.
    ApplyFonts();
    ShowWindow(kSwShow);
    return 0;
}

void CMainFrame::ApplyFonts() {
    m_hSourceFont.reset();
    m_hTargetFont.reset();
    // Without a current direction the languages are derived from DirID 0.
    const std::uint32_t dirId = CurrentDirection != nullptr ? CurrentDirection->dirId : 0;
    const std::uint16_t source = translator::SourceLanguage(dirId);
    const std::uint16_t target = translator::TargetLanguage(dirId);
    LogFont font;
    font.height = PointSizeToHeight(g_nFontSize, g_nLogPixelsY);
    font.weight = GetStockSystemFont().weight;
    // Cut to leave room for the terminating zero in a face name of kLfFaceSize characters.
    font.faceName = g_strFontName.substr(0, kLfFaceSize - 1);
    font.charSet = PaneCharSet(source, target);
    m_hSourceFont = font;
    // Only the character set differs between the panes, and the languages are passed in reverse
    // for the target. For English to Russian both calls give 204: the source through the paired
    // rule, the target through the Russian one.
    font.charSet = PaneCharSet(target, source);
    m_hTargetFont = font;
    if (m_pSourceView != nullptr)
        m_pSourceView->SetFont(*m_hSourceFont, false);
    if (m_pTargetView != nullptr)
        m_pTargetView->SetFont(*m_hTargetFont, false);
    // Saved on each call, so start-up writes the settings as well as an accepted Options sheet.
    translator::WriteProfileString(translator::kFontName, g_strFontName);
    translator::WriteProfileInt(translator::kFontSize, static_cast<std::uint32_t>(g_nFontSize));
}

void CMainFrame::OnOptions() {
    COptionsDlg sheet;
    // Any other result, such as Cancel, leaves the pane fonts and the profile as they are.
    if (sheet.DoModal() == static_cast<int>(kIdDialogOk))
        ApplyFonts();
}

void CMainFrame::OnSystemInfo() {
    AfxMessageBox(SystemInformationText(), platform::MB_OK);
}

bool CMainFrame::OnCommand(WParam wParam, LParam lParam) {
    // Accelerators carry the same notification code as a selection change, so only the
    // template box's own notification selects a template.
    if (HighWord(wParam) == kCbnSelChange && LowWord(wParam) == kIdTemplateBox &&
        m_pDocument != nullptr) {
        // A selection of -1 is passed on too; SelectTemplateList takes a negative index as a
        // request to refill the box and open the stored template.
        if (!m_pDocument->SelectTemplateList(GetTemplateSelection()))
            translator::ShowInitError();
    }
    // The base class sees the command even after the template has been switched.
    return CFrameWnd::OnCommand(wParam, lParam);
}

bool CMainFrame::PreTranslateMessage(Msg &msg) {
    // The request is carried out here, but the message still continues to the base class, whose
    // result is returned.
    if (msg.message == kMsgTranslateClipboard && m_pSourceView != nullptr) {
        if (CTralvexDoc *doc = m_pSourceView->GetTralvexDoc())
            doc->OnClipboardRequest();
    }
    return CFrameWnd::PreTranslateMessage(msg);
}

bool CMainFrame::OnHelpInfo() {
    if (CWinApp *app = AfxGetApp())
        app->WinHelp();
    // Reported as handled even without an application object, so the kWmHelp handler answers 1.
    return true;
}

void CMainFrame::ClearTemplateBox() {
    if (m_hTemplateBox != nullptr)
        m_hTemplateBox->ResetContent();
}

void CMainFrame::AddTemplateName(const std::u16string &text) {
    if (m_hTemplateBox != nullptr)
        m_hTemplateBox->AddString(text);
}

void CMainFrame::SetTemplateSelection(std::int16_t index) {
    if (m_hTemplateBox != nullptr)
        m_hTemplateBox->SetCurSel(index);
}

std::int16_t CMainFrame::GetTemplateSelection() const {
    // Without a box the answer is -1, the value combo boxes use for no selection. The index is
    // narrowed to 16 bits, which holds positions up to 32767.
    return m_hTemplateBox != nullptr ? static_cast<std::int16_t>(m_hTemplateBox->GetCurSel()) : -1;
}

} // namespace ptralvex
