#pragma once

class QWidget;

// For the start-up benchmark: when the environment variable
// QUADCARDS_FIRST_PAINT_PROBE is set, waits for the first paint of the window
// or one of its children, prints
//     mapped-ms <milliseconds since the process started, when the window
//                was first exposed on the screen>
//     first-paint-ms <the same, when its first frame was painted>
//     peak-rss-kb <VmHWM>
// to standard output and quits the application. Without the variable it does
// nothing at all.
void InstallFirstPaintProbe(QWidget* window);
