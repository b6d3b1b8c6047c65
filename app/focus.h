#pragma once

// The window gained or lost the focus (after start-up); repeated news of the
// same state do nothing. Play pauses when the player switches away, and the
// sound holds until the window is back.
void FocusChanged(bool active);
