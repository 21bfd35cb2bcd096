/*
 * Checks that assets are looked up by relative name through an ordered list of root folders, whole
 * or in parts, and that configuration loading goes through whichever source is installed. The
 * fixture replaces the shared asset roots with two temporary folders and puts the former ones back
 * afterwards. The last test works from memory instead and clears the configuration cache on both
 * sides of its work.
 */
#include "platform/base/AssetSource.h"

#include <gtest/gtest.h>

#include "tests/support/MemoryAssets.h"
#include "tests/support/TempFolder.h"

#include <fstream>
#include <string>

#include "platform/base/AssetRoots.h"
#include "platform/base/ConfigAssets.h"
#include "platform/base/desktop/FileAssetSource.h"

namespace {

// An absent asset becomes the visible text "(none)", so one string comparison covers both content
// and absence; an empty file would give "" and stay distinct.
std::string Text(const std::optional<engine::AssetBytes>& bytes) {
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("(none)");
}

// The desktop's source over two asset roots: the build's generated assets and the source tree's.
class FileAssetSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::filesystem::path folder = testsupport::UniqueTempFolder("asset_source_test");
        generated_ = folder / "generated";
        sources_ = folder / "sources";
        std::filesystem::create_directories(generated_ / "Sprites");
        // A directory with an image's name: a lookup that only asked whether the path exists would
        // accept it.
        std::filesystem::create_directories(sources_ / "Sprites" / "folder.png");
        // The same name sits in both roots with different content, so the text read tells which
        // root answered.
        std::ofstream(generated_ / "Sprites" / "both.png", std::ios::binary) << "generated";
        std::ofstream(sources_ / "Sprites" / "both.png", std::ios::binary) << "source";
        // The length is passed because the text holds a zero byte: from the bare literal the
        // string would end after the colon, 5 bytes instead of 7.
        std::ofstream(sources_ / "GameConfig.json", std::ios::binary) << std::string("{\"a\":\0}", 7);
        saved_ = engine::AssetRoots::Get();
        // The order counts: the generated root comes first and wins for names that both have.
        engine::AssetRoots::Set({generated_, sources_});
    }
    void TearDown() override {
        engine::AssetRoots::Set(saved_);
        // The parent of one root is the temporary folder that holds both, so this removes
        // everything SetUp wrote.
        std::filesystem::remove_all(generated_.parent_path());
    }

    engine::FileAssetSource files_;
    std::filesystem::path generated_;
    std::filesystem::path sources_;
    std::vector<std::filesystem::path> saved_;
};

TEST_F(FileAssetSourceTest, ReadsWholeFilesFromTheFirstRootThatHasThem) {
    EXPECT_EQ(Text(files_.Read("Sprites/both.png")), "generated");
    EXPECT_EQ(Text(files_.Read("GameConfig.json")), std::string("{\"a\":\0}", 7)) << "bytes, not text";
    EXPECT_EQ(Text(files_.Read("Missing.json")), "(none)");
    EXPECT_EQ(Text(files_.Read("Sprites/folder.png")), "(none)") << "a folder is no asset";
    // A file the device found outside the assets (an installed font) is read where it is.
    EXPECT_EQ(Text(files_.Read((sources_ / "Sprites" / "both.png").string())), "source");
}

// Parts of a file come from the file itself, from the same root as a whole read; a source that
// can only read whole files serves the parts from memory.
TEST_F(FileAssetSourceTest, OpensFilesForReadingParts) {
    const auto text = [](std::span<const std::uint8_t> bytes) {
        return std::string(bytes.begin(), bytes.end());
    };
    auto file = files_.Open("Sprites/both.png");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->Size(), 9u);
    // Offset 3 of "generated" skips "gen", and the next four bytes are "erat".
    EXPECT_EQ(text(file->Read(3, 4)), "erat");
    EXPECT_EQ(text(file->Read(6, 100)), "ted") << "fewer at the end";
    EXPECT_TRUE(file->Read(9, 1).empty());
    EXPECT_EQ(text(file->Read(0, 3)), "gen") << "a read after one at the end";
    EXPECT_EQ(Text(file->ReadAll()), "generated");
    EXPECT_FALSE(files_.Open("Missing.json"));
    EXPECT_FALSE(files_.Open("Sprites/folder.png"));

    testsupport::MemoryAssets memory;
    memory.Put("Clip.wav", "RIFFdata");
    auto parts = static_cast<const engine::AssetSource&>(memory).Open("Clip.wav");
    ASSERT_TRUE(parts);
    // Eight bytes are stored, so only four of the ten asked for remain from offset 4.
    EXPECT_EQ(text(parts->Read(4, 10)), "data");
    EXPECT_FALSE(static_cast<const engine::AssetSource&>(memory).Open("Nope.wav"));
}

TEST(AssetSource, ConfigurationIsReadThroughTheInstalledSource) {
    engine::ConfigAssets::ClearCache();
    {
        testsupport::InstalledMemoryAssets assets;
        assets->Put("Packaged/Setting.json", R"({"speed": 3})");
        auto json = engine::ConfigAssets::LoadJson("Packaged/Setting");
        ASSERT_TRUE(json);
        EXPECT_EQ(json->at("speed"), 3);
        // The loader was given the name without its extension and asked the source for the ".json"
        // file, once.
        EXPECT_EQ(assets->ReadsOf("Packaged/Setting.json"), 1);
        EXPECT_FALSE(engine::ConfigAssets::LoadJson("Packaged/Missing"));
    }
    engine::ConfigAssets::ClearCache();
}

}  // namespace
