#pragma once
#include <cstdint>

// The options screens' pages: the sound and graphics of the first, then the
// language, display, aspect and captions, then the keys of each action or the
// assists and clarity (game/assists_page.h), both from the second. The
// screen number stays the options' own (2 or 15); the page says which shows.
// Every choice is written to zezad.ini at once.

enum class OptionsPage : uint8_t { Sound, Settings, Keys, Assists };
constexpr int OptionsPageCount = 4;
// The second page's rows of choices are its items 1 to SettingRows, after back.
constexpr int SettingRows = 5;
// ShownOptionsPage and AwaitedAction are members of GameRun (game/run_state.h).
extern OptionsPage& ShownOptionsPage;

// The page the options show, Sound on every other screen.
OptionsPage CurrentOptionsPage();
// A click on the options' second or third page.
void ClickOptionsPage(float px, float py);
// The first page's way on: the second page.
void OpenSettingsPage();
// Back from a further page to the one before it; false on the first page.
bool OptionsPageBack();
// Left or right on the selected row of the second page: the value before or
// after the shown one; on an action's row of the keys page, the slot before
// or after. item is the row's place among the page's items.
void StepSetting(int item, int direction);

// The keys page waits for a key for action 0 to 4 (left, right, up, down,
// throw), or -1 while it does not.
extern int& AwaitedAction;
// The keys page waits for a key for the action's chosen slot.
void AwaitKeyOfAction(int action);
// A key pressed while an action waits: Escape gives up, any other key takes
// the chosen slot of the action and is taken from any other action
// (game/key_binding.h); a key of the controller's bindable buttons takes the
// action's button. True when the key was taken this way (its release then
// does nothing).
bool TakeAwaitedKey(int virtualKey);
// The release of a key TakeAwaitedKey took; true when it was one.
bool SwallowKeyRelease(int virtualKey);
// The binding number of action 0 to 4.
int32_t BindingOfAction(int action);

// The choices shown on the pages, as the marks and the key names draw them.
void DrawOptionsPage();

// Set by the application: puts the window in the shape the settings now say
// (full screen or a window, the aspect rule). Null in tests.
extern void (*ApplyDisplaySettings)();
