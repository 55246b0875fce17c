#pragma once

#include <QString>

#include <cstdint>
#include <span>

#include "generator/pool.h"
#include "os/language.h"

// What «Комплект…» says the ranges' different equations (or tasks) mean for
// the set, in the language: "131 разное уравнение: без повторов хватит на 6
// листов, дальше ...". The windows give theirs, the web edition the page's.
QString SetCountText(Language language, std::int64_t forms, int sheets, bool noRepeat,
                     RowForm form = RowForm::Equations);
// The same for the kind's equations, for kind Roots of each target's.
QString SetCountText(Language language, const KindPool& pool, int sheets, bool noRepeat);

// The count line of the kind's pool as «Комплект…» shows it: what its
// equations mean for the set, or, when the ranges admit none of a rule,
// which equations there are none of.
QString SetCountLine(Language language, const KindPool& pool, int sheets, bool noRepeat);
// The same for kinds the rows take in turn (pools in their order), each
// kind on its share of the rows with its own list.
QString SetCountLine(Language language, std::span<const KindPool> pools, int sheets, bool noRepeat);
