#include "feedback/SoundManager.h"
#include "TestSupport.h"
#include "core/DataPaths.h"
#include "feedback/SoundSelection.h"
#include "platform/SoundBackend.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cmath>
#include <gtest/gtest.h>
#include <mutex>

using namespace quarlo;

namespace {

// Records what the player asks for; `failFiles` makes every file "undecodable".
class RecordingBackend : public SoundBackend {
public:
    struct Log {
        std::mutex mutex;
        QStringList calls;
    };
    RecordingBackend(std::shared_ptr<Log> log, bool failFiles)
        : m_log(std::move(log))
        , m_failFiles(failFiles) {}
    bool playFile(const QString &path, double decibels) override {
        record(QStringLiteral("file %1 %2").arg(QFileInfo(path).fileName()).arg(decibels, 0, 'f', 2));
        return !m_failFiles;
    }
    bool playThemeSound(const QString &eventId, double decibels) override {
        record(QStringLiteral("theme %1 %2").arg(eventId).arg(decibels, 0, 'f', 2));
        return false;
    }
    void stop() override { record(QStringLiteral("stop")); }

private:
    void record(const QString &call) {
        std::lock_guard lock(m_log->mutex);
        m_log->calls << call;
    }
    std::shared_ptr<Log> m_log;
    bool m_failFiles;
};

QStringList playAndRecord(bool failFiles, const std::function<void(SoundManager &)> &play) {
    auto log = std::make_shared<RecordingBackend::Log>();
    SoundManager manager;
    manager.setBackend(std::make_unique<RecordingBackend>(log, failFiles));
    play(manager);
    manager.waitForIdle();
    return log->calls;
}

} // namespace

TEST(SoundSelection, VolumeMapsToDecibels) {
    struct Row {
        float volume;
        std::optional<double> decibels;
    };
    const Row rows[] = {
        {1.0f, 0.0}, {0.5f, -6.0206},      {0.1f, -20.0},         {0.01f, -40.0},
        {2.0f, 0.0}, {0.0f, std::nullopt}, {-0.3f, std::nullopt}, {std::nanf(""), std::nullopt},
    };
    for (const Row &row : rows) {
        const auto decibels = SoundSelection::decibelsForVolume(row.volume);
        ASSERT_EQ(decibels.has_value(), row.decibels.has_value()) << row.volume;
        if (decibels) {
            EXPECT_NEAR(*decibels, *row.decibels, 1e-3) << row.volume;
        }
    }
}

TEST(SoundSelection, FileCandidateIsTheDataFolderBesideTheProgramOnly) {
    const QStringList candidates = SoundSelection::fileCandidates(CaptureSound::frog);
    const QString beside = QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                           QStringLiteral("/../share/quarlo/sounds/Frog.oga"));
    EXPECT_EQ(candidates, QStringList{beside});
    // The build tree's data folder leads to the source tree's file.
    EXPECT_EQ(QFileInfo(beside).canonicalFilePath(),
              QFileInfo(QStringLiteral(QUARLO_SOURCE_RESOURCES "/sounds/Frog.oga")).canonicalFilePath());
    EXPECT_EQ(SoundSelection::themeEventId(CaptureSound::submarine), QStringLiteral("Submarine"));
}

TEST(SoundSelection, EverySoundShipsAsAFile) {
    for (CaptureSound sound : allCases<CaptureSound>()) {
        const QString file =
            QStringLiteral(QUARLO_SOURCE_RESOURCES "/sounds/") + rawValue(sound) + QStringLiteral(".oga");
        EXPECT_GT(QFileInfo(file).size(), 1000) << file.toStdString();
    }
}

TEST(SoundSelection, MissingCandidatesAreSkippedInOrder) {
    test::ScratchDir dir;
    test::writeAll(dir.file(QStringLiteral("b.oga")), "b");
    test::writeAll(dir.file(QStringLiteral("c.oga")), "c");
    QDir().mkpath(dir.file(QStringLiteral("folder.oga")));
    const QStringList candidates{dir.file(QStringLiteral("a.oga")), dir.file(QStringLiteral("folder.oga")),
                                 dir.file(QStringLiteral("c.oga")), dir.file(QStringLiteral("b.oga"))};
    EXPECT_EQ(SoundSelection::existingFiles(candidates),
              (QStringList{dir.file(QStringLiteral("c.oga")), dir.file(QStringLiteral("b.oga"))}));
}

TEST(SoundManager, PlaysTheFirstFileAtTheVolumeAfterStoppingTheLastSound) {
    const QStringList calls =
        playAndRecord(false, [](SoundManager &m) { m.playSound(CaptureSound::frog, 0.5f); });
    EXPECT_EQ(calls, (QStringList{QStringLiteral("stop"), QStringLiteral("file Frog.oga -6.02")}));
}

TEST(SoundManager, FallsBackToTheThemeSoundWhenNoFilePlays) {
    const QStringList calls =
        playAndRecord(true, [](SoundManager &m) { m.playSound(CaptureSound::pop, 1.0f); });
    EXPECT_EQ(calls, (QStringList{QStringLiteral("stop"), QStringLiteral("file Pop.oga 0.00"),
                                  QStringLiteral("theme Pop 0.00")}));
}

TEST(SoundManager, ANewSoundStopsTheOldOneAndSilenceOnlyStops) {
    const QStringList calls = playAndRecord(false, [](SoundManager &m) {
        m.playSound(CaptureSound::hero, 1.0f);
        m.playSound(CaptureSound::basso, 0.1f);
        m.playSound(CaptureSound::funk, 0.0f);
    });
    EXPECT_EQ(calls, (QStringList{QStringLiteral("stop"), QStringLiteral("file Hero.oga 0.00"),
                                  QStringLiteral("stop"), QStringLiteral("file Basso.oga -20.00"),
                                  QStringLiteral("stop")}));
}

// The real backend with no sound server reachable: nothing plays, nothing fails loudly.
TEST(SoundManager, NoSoundServerIsQuiet) {
    const QByteArray saved = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", "unix:/nonexistent/quarlo-test-socket");
    auto backend = SoundBackend::createSystem();
    EXPECT_FALSE(backend->playFile(QStringLiteral(QUARLO_SOURCE_RESOURCES "/sounds/Frog.oga"), 0.0));
    EXPECT_FALSE(backend->playThemeSound(QStringLiteral("Frog"), 0.0));
    backend->stop();
    if (saved.isNull())
        qunsetenv("PULSE_SERVER");
    else
        qputenv("PULSE_SERVER", saved);
}
