#pragma once

// What the equations of a set are for: which drawn equations a card takes
// and how its answer reads. All is the one kind of the main window.
enum class EquationKind { All, Complete, Incomplete, Reduced, EvenB, Roots };

// How many real roots an equation has; a row of kind Roots asks for one of them.
enum class RootCount { Two, One, None };
