#pragma once
// Shared enumerations of the screen framework: the navigator's buttons, the
// screen states and the area codes. Values start at 0 in declaration order;
// screens and stored settings rely on the numbers.
#include <cstdint>

enum TNickName : std::uint8_t {
    FindB, NewB, SaveB, CancelB, DeleteB, PrintB, Nick1B, Nick2B, Nick3B, CloseB, HelpB
};
constexpr int kNickNameCount = 11;

enum TStateMode : std::uint8_t { smBrowse, smEdit, smInsert };

// Area codes named by the letters of the screens' controls (SA search area,
// MR record area, MG/DG grid areas ...). The framework stores and compares
// them and gives no value a meaning of its own.
enum TAreaMode : std::uint8_t {
    amSA, amMR, amMG, amDR, amDG, amDDR, amDDG, amDDDG, amTV, amSAA, amSAB, amSAC,
    amMRA, amMRB, amMRC, amMGA, amSUB, amMGB, amMGC, amBA, amBAA, amBAB, amBAC
};

enum TGradientStyle : std::uint8_t {
    gsHorizontal, gsVertical, gsElliptic, gsRectangle, gsVertCenter, gsHorizCenter
};

enum TCurButtonCaptionMode : std::uint8_t { bmKorea, bmEnglish };

enum TGradientFillapply : std::uint8_t { gfNone, gfNavigator, gfNavButton };
