// State of the translator program that lives for its whole run: the direction list and the
// current direction, the pane font settings, and the command, pane and timer numbers that the
// document, the frame and the views share.
#pragma once

#include "translator/directions.h"

#include <string>

namespace ptralvex {

// Pane numbers: any non-zero value stands for the source pane.
inline constexpr int PANE_SOURCE = 1;
inline constexpr int PANE_TARGET = 0;

// Commands of the program.
inline constexpr unsigned kIdTranslate = 32771;
inline constexpr unsigned kIdOptions = 32774;
inline constexpr unsigned kIdSaveSource = 32777;
inline constexpr unsigned kIdSaveTarget = 32778;
inline constexpr unsigned kIdSaveBoth = 32779;
inline constexpr unsigned kIdTranslateClipboard = 32780;
inline constexpr unsigned kIdReturnTranslation = 32783;
inline constexpr unsigned kIdTranslateOnTheFly = 32787;
inline constexpr unsigned kIdSystemInfo = 32788;
inline constexpr unsigned kIdFirstDirection = translator::kFirstDirectionCommand;
inline constexpr int kRoutedDirectionCommands = 10;
inline constexpr unsigned kIdLastDirection = kIdFirstDirection + kRoutedDirectionCommands - 1;
inline constexpr unsigned kIdTemplateBox = 1010;

// Resource number of the menu, accelerators, tool bar and document strings.
inline constexpr unsigned kResourceMain = 128;

// The source view's timer of translation on the fly, and its two periods.
inline constexpr unsigned kOnTheFlyTimer = 2049;
inline constexpr unsigned kOnTheFlyRestartMs = 1000;
inline constexpr unsigned kOnTheFlyStartMs = 2000;

// String table entries.
inline constexpr unsigned kStrSourceModified = 1024;
inline constexpr unsigned kStrTargetModified = 1025;
inline constexpr unsigned kStrTranslating = 1038;
inline constexpr unsigned kStrNoClipboardText = 1039;

// The directions read at start-up, and the one translations go to (null while none is).
translator::DirectionList &Directions();
extern translator::TranslationDirection *CurrentDirection;

// Face name and point size of both pane fonts, and the screen's pixels per logical inch.
extern std::u16string g_strFontName;
extern int g_nFontSize;
extern int g_nLogPixelsY;

// Puts the program's texts (messages and command tool tips) into the string table and its
// icon among the icons.
void InstallResources();

} // namespace ptralvex
