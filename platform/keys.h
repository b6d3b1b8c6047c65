#pragma once

// Windows virtual-key codes, the numbers key bindings and key handlers use.
namespace vk {
constexpr int Back = 8;
constexpr int Tab = 9;
constexpr int Return = 13;
constexpr int Shift = 16;
constexpr int Control = 17;
constexpr int Menu = 18;  // Alt
constexpr int Pause = 19;
constexpr int Escape = 27;
constexpr int Space = 32;
constexpr int Prior = 33;
constexpr int Next = 34;
constexpr int End = 35;
constexpr int Home = 36;
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
constexpr int Insert = 45;
constexpr int Delete = 46;
// Digits are '0'..'9' (48..57), letters 'A'..'Z' (65..90).
constexpr int Numpad0 = 96;
constexpr int F1 = 112;
// The keys on the right have codes of their own; the left ones keep the
// codes both once shared, which older settings files and replays name.
constexpr int RightShift = 161;
constexpr int RightControl = 163;
constexpr int RightMenu = 165;
// The key between the left Shift and Z on ISO keyboards ("<>" in Germany).
constexpr int Oem102 = 226;
// The controller's buttons as keys of their own (the Windows gamepad codes),
// which no key of the keyboard gives.
constexpr int PadA = 195;
constexpr int PadX = 197;
constexpr int PadY = 198;
constexpr int PadRightShoulder = 199;
constexpr int PadLeftShoulder = 200;
constexpr int PadUp = 203;
constexpr int PadDown = 204;
constexpr int PadLeft = 205;
constexpr int PadRight = 206;
constexpr int PadView = 208;  // Back, Select, Share, Minus: the small left button
// A second finger touched the screen while the first was down: a key of its
// own, which neither the keyboard nor the controller gives.
constexpr int SecondFinger = 209;
}  // namespace vk
