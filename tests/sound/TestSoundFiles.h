#pragma once
// The small MP3 files of tests/fixtures/sound (remade by make_fixtures.sh there).

#include "TestSupport.h"

namespace testsound {

inline QString SoundFixture(const QString &name)
{
    return testsupport::fixture(QStringLiteral("sound/") + name);
}

} // namespace testsound
