#pragma once

#include <QLatin1String>

#include <array>

// The keys of a sheet file, shared by its writer and its reader: the reader
// takes exactly the keys of each object that the writer puts, in that order.
namespace sheet_file_keys {
inline constexpr QLatin1String kSheets("sheets");
inline constexpr QLatin1String kCards("cards");
inline constexpr QLatin1String kNumber("number");
inline constexpr QLatin1String kRows("rows");
inline constexpr QLatin1String kA("a");
inline constexpr QLatin1String kB("b");
inline constexpr QLatin1String kC("c");
inline constexpr QLatin1String kLead("lead");
inline constexpr QLatin1String kTail("tail");
inline constexpr QLatin1String kAnswer("answer");
// A row of a kind of tasks: its sentence instead of lead and tail, and for
// vieta-other the coefficient it hides and the root it gives.
inline constexpr QLatin1String kTask("task");
inline constexpr QLatin1String kHidden("hidden");
inline constexpr QLatin1String kGiven("given");
// A row of kind nonstandard: its equation as printed.
inline constexpr QLatin1String kPrinted("printed");
inline constexpr QLatin1String kShape("shape");
inline constexpr QLatin1String kNumbers("numbers");
inline constexpr QLatin1String kText("text");
// Given only when they say something: pages in another language than
// Russian (its code, in which the rows' answers are written), a set of another kind than the main
// window's, answers not beside the cards, cards with the name line, pages
// with the set's line.
inline constexpr QLatin1String kLang("lang");
inline constexpr QLatin1String kKind("kind");
inline constexpr QLatin1String kKinds("kinds");  // the kinds in turn, instead of kKind
inline constexpr QLatin1String kExam("exam");    // the one number the answers give
inline constexpr QLatin1String kAnswers("answers");
inline constexpr QLatin1String kNameLine("nameLine");
inline constexpr QLatin1String kMark("mark");
// The cards set as a textbook sets them, and what only that look carries.
inline constexpr QLatin1String kLook("look");
inline constexpr QLatin1String kTitle("title");
inline constexpr QLatin1String kDate("date");  // YYYY-MM-DD
inline constexpr QLatin1String kFontSize("fontSize");

// The values of kAnswers.
inline constexpr QLatin1String kSeparate("separate");
inline constexpr QLatin1String kSolutions("solutions");
// The values of kLook and kFontSize.
inline constexpr QLatin1String kTextbook("textbook");
inline constexpr QLatin1String kLarge("large");

inline constexpr std::array kDocumentKeys{kSheets};
inline constexpr std::array kOptionalDocumentKeys{kLang, kKind, kKinds, kExam, kAnswers, kNameLine,
                                                  kMark, kLook, kTitle, kDate, kFontSize};
inline constexpr std::array kSheetKeys{kCards};
inline constexpr std::array kCardKeys{kNumber, kRows};
inline constexpr std::array kRowKeys{kA, kB, kC, kLead, kTail, kAnswer};
inline constexpr std::array kTaskRowKeys{kA, kB, kC, kTask, kAnswer};
inline constexpr std::array kGivenTaskRowKeys{kA, kB, kC, kHidden, kGiven, kTask, kAnswer};
inline constexpr std::array kOptionalRowKeys{kPrinted};
inline constexpr std::array kPrintedKeys{kShape, kNumbers, kText};
}  // namespace sheet_file_keys
