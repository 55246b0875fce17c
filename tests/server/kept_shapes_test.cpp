#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "server/render_pool.h"
#include "server/set_files.h"

namespace {

// Sets whose pages hold texts of both fonts (the cards', the mark's), in
// both looks, and texts enough to turn the kept shapes over.
ClassSetRequest Set(int number, EquationKind kind, AnswerPlacement answers, CardLook look) {
    ClassSetRequest request;
    request.sheets = 3;
    request.choices.setNumber = number;
    request.choices.kind = kind;
    request.choices.answers = answers;
    request.choices.style.look = look;
    return request;
}

const ClassSetRequest kAsked[] = {
    Set(17, EquationKind::All, AnswerPlacement::Separate, CardLook::Classic),
    Set(0, EquationKind::Roots, AnswerPlacement::Solutions, CardLook::Textbook),
    Set(5, EquationKind::EvenB, AnswerPlacement::Beside, CardLook::Classic),
};

QByteArray Pdf(const ClassSetRequest& request) {
    return ServedPdf(*ServedSet(request));
}

// What a thread that keeps no shapes makes of the request.
QByteArray MadeAlone(const ClassSetRequest& request) {
    QByteArray pdf;
    std::thread([&] { pdf = Pdf(request); }).join();
    return pdf;
}

}  // namespace

// A render thread keeps its shapes from set to set: a set's PDF made after
// many others is byte for byte the one a thread makes of it alone.
TEST(KeptShapes, APdfMadeAfterOtherSetsIsTheOneMadeAlone) {
    RenderPool pool(1, 0, WarmRenderThread);
    const auto run = [&](const std::function<void()>& job) {
        ASSERT_EQ(pool.Run(job, RenderPool::Clock::now() + std::chrono::seconds(60)),
                  RenderPool::Outcome::Done);
    };
    for (int round = 0; round < 2; ++round) {
        for (const ClassSetRequest& asked : kAsked) {
            SCOPED_TRACE("set " + std::to_string(asked.choices.setNumber) + ", round " +
                         std::to_string(round));
            QByteArray kept;
            run([&] { kept = Pdf(asked); });
            EXPECT_EQ(kept, MadeAlone(asked));
        }
        // Many other sets between the rounds, of all kinds and both fonts.
        run([&] {
            for (int number = 1000; number < 1040; ++number)
                Pdf(Set(number, number % 2 ? EquationKind::Incomplete : EquationKind::All,
                        AnswerPlacement::Separate, CardLook::Classic));
        });
    }
}
