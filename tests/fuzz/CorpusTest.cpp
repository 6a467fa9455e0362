/*
 * Runs the fuzz target linked into this test once over each file of its seed folder, as an
 * ordinary test.
 */
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// A fuzz target reports a fault by ending the process.
TEST(FuzzCorpus, TAMO_CORPUS_NAME)
{
    const QFileInfoList seeds = QDir(TAMO_CORPUS).entryInfoList(QDir::Files);
    // With an empty or misspelt folder the loop would run zero times and the test would pass
    // without checking anything.
    ASSERT_FALSE(seeds.isEmpty());
    for (const QFileInfo& seed : seeds) {
        QFile file(seed.filePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
}

} // namespace
