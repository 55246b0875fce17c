#pragma once

class QPushButton;

// Enter and Return (the keypad's too) press the button while it has the
// focus, as Space does. No button becomes a default: Enter on any other
// control still presses nothing.
void PressOnEnter(QPushButton* button);
