/*
 * Checks how sprites are found by path, decoded, kept and fetched ahead, and at the end how a
 * material stores its properties. The fixture points the process-wide asset roots at a folder of
 * its own and puts the former roots back afterwards, so a test writes its files there first and
 * then asks SpriteCache for them. Two tests install an in-memory asset source, whose read counts
 * show whether a file was fetched once or again. The material test works on plain values and needs
 * no fixture.
 */
#include "platform/render/SpriteCache.h"
#include "RenderFixture.h"
#include "platform/base/AssetRoots.h"
#include "platform/base/ConfigAssets.h"
#include "platform/base/Log.h"
#include "platform/render/Material.h"
#include "platform/render/PngCodec.h"

#include <gtest/gtest.h>

#include "tests/support/MemoryAssets.h"

#include <fstream>
#include <iterator>

namespace engine {
namespace {

class SpriteCacheTest : public rendertest::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // Saved before Set replaces them below; the config cache is emptied after the switch, so
        // that nothing read under the old roots answers for the new ones.
        savedRoots = AssetRoots::Get();
        // One folder a test: ctest runs the tests of this fixture side by side.
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        root = rendertest::TestOutputFolder() / (std::string("sprite-cache-") + test->name());
        // TearDown leaves the folder on disk, so it is emptied here: a PNG or manifest from an
        // earlier run could change what Load finds.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "Sprites" / "bottles");
        AssetRoots::Set({root});
        ConfigAssets::ClearCache();
    }
    // The roots go back before the cache is emptied, so that this test's manifest is not kept for
    // a later test in the same process.
    void TearDown() override {
        AssetRoots::Set(savedRoots);
        ConfigAssets::ClearCache();
        RenderTest::TearDown();
    }
    // The call is qualified because this method hides the free function of the same name. A failed
    // ASSERT_TRUE returns from this helper only; the calling test runs on.
    void WritePng(const std::string& relative, int width, int height) {
        auto image = rendertest::SolidImage(width, height, {255, 255, 255, 255});
        std::string whyNot;
        ASSERT_TRUE(engine::WritePng(image->Pixels()->View(), root / relative, whyNot)) << whyNot;
    }

    std::vector<std::filesystem::path> savedRoots;
    std::filesystem::path root;
};

TEST_F(SpriteCacheTest, ReadsPivotScaleAndGlassInteriorFromTheManifest) {
    WritePng("Sprites/bottles/water_mask.png", 100, 200);
    WritePng("Sprites/plain.png", 50, 50);
    // The stream is a temporary, closed at the end of this statement, so the whole manifest is on
    // disk before the first Load.
    std::ofstream(root / "Sprites" / "manifest.json") << R"({"sprites": [
        {"name": "water_mask", "path": "Sprites/bottles/water_mask.png", "width": 100, "height": 200,
         "pivot": {"x": 0.5, "y": 0.25}, "pixelsPerUnit": 50,
         "glass": {"interior": {"polygon": [[10, 20], [10, 180], [90, 180], [90, 20]]}}}]})";

    auto water = SpriteCache::Load("Sprites/bottles/water_mask");
    ASSERT_TRUE(water);
    EXPECT_EQ(SpriteCache::Load("Sprites/bottles/water_mask.png"), water) << "loaded once and kept";
    EXPECT_FLOAT_EQ(water->Settings().pixelsPerUnit, 50.0f);
    // The manifest measures the pivot from the top-left corner: 0.25 down is 0.75 up.
    EXPECT_FLOAT_EQ(water->Settings().pivot.y, 0.75f);
    // Corner 0 is at the bottom and corner 2 at the top. Of 200 pixels, 50 lie above the pivot and
    // 150 below, so y runs from -3 to 1.
    std::span<const ClipPoint> quad = water->Quad();
    EXPECT_FLOAT_EQ(quad[0].position.y, -3.0f);  // 150 pixels below the pivot at 50 px/unit
    EXPECT_FLOAT_EQ(quad[2].position.y, 1.0f);
    ASSERT_TRUE(water->HasOutline());
    ASSERT_EQ(water->Outline().size(), 4u);
    EXPECT_GT(TwiceSignedArea(water->Outline()), 0.0f) << "outlines are turned counter-clockwise";
    // The pivot is at x = 50 pixels: the sides at 10 and 90 come to (10 - 50) / 50 = -0.8 and (90
    // - 50) / 50 = 0.8.
    for (const ClipPoint& corner : water->Outline()) {
        EXPECT_NEAR(std::abs(corner.position.x), 0.8f, 1e-5f);
    }

    // The manifest has no entry for this PNG, so it loads with the default centre pivot.
    auto plain = SpriteCache::Load("Sprites/plain");
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->HasOutline());
    EXPECT_EQ(plain->Settings().pivot, glm::vec2(0.5f, 0.5f));
    EXPECT_EQ(plain->Outline().size(), 4u) << "without an outline the rectangle stands in";
    EXPECT_EQ(SpriteCache::Load("Sprites/missing"), nullptr);
}

// A packaged sprite is no file: its PNG is decoded from the bytes the asset source hands over.
TEST_F(SpriteCacheTest, DecodesSpritesFromTheBytesOfTheAssetSource) {
    WritePng("Sprites/written.png", 6, 4);
    std::ifstream written(root / "Sprites" / "written.png", std::ios::binary);
    AssetBytes png{std::istreambuf_iterator<char>(written), std::istreambuf_iterator<char>()};
    testsupport::InstalledMemoryAssets assets;
    assets->Put("Sprites/packaged.png", std::move(png));

    auto packaged = SpriteCache::Load("Sprites/packaged");
    ASSERT_TRUE(packaged);
    EXPECT_EQ(packaged->Image().Size(), glm::ivec2(6, 4));
    EXPECT_EQ(packaged->Image().Name(), "packaged");
    // Held in a variable while the view is in use, because an image decoded from a PNG may let go
    // of its own pixels when idle.
    const auto decoded = packaged->Image().Pixels();
    const PixelView pixels = decoded->View();
    EXPECT_EQ((std::vector<int>{pixels.data[0], pixels.data[1], pixels.data[2], pixels.data[3]}),
              (std::vector<int>{255, 255, 255, 255}));
    EXPECT_EQ(assets->ReadsOf("Sprites/packaged.png"), 1);
    EXPECT_EQ(SpriteCache::Load("Sprites/written"), nullptr) << "only the installed source is read";
}

// A sprite decoded ahead on another thread loads as it would have: same pixels, one read of its
// file; a file that is no PNG is still reported when the scene loads it.
TEST_F(SpriteCacheTest, PrefetchedSpritesLoadAsTheyWouldHave) {
    WritePng("Sprites/written.png", 6, 4);
    testsupport::InstalledMemoryAssets assets;
    {
        std::ifstream written(root / "Sprites" / "written.png", std::ios::binary);
        assets->Put("Sprites/ahead.png",
                    AssetBytes{std::istreambuf_iterator<char>(written), std::istreambuf_iterator<char>()});
    }
    assets->Put("Sprites/broken.png", "not a png");
    // The first two spellings name one file and must share one read. The broken and the absent
    // sprite must not stop the prefetching either.
    for (const char* path : {"Sprites/ahead", "Sprites/ahead.png", "Sprites/broken", "Sprites/none"}) {
        SpriteCache::Prefetch(path);
    }
    auto ahead = SpriteCache::Load("Sprites/ahead");
    ASSERT_TRUE(ahead);
    EXPECT_EQ(ahead->Image().Size(), glm::ivec2(6, 4));
    EXPECT_EQ(ahead->Image().Name(), "ahead");
    EXPECT_EQ(ahead->Image().Pixels()->View().data[3], 255);
    EXPECT_EQ(assets->ReadsOf("Sprites/ahead.png"), 1) << "read once, by the prefetch";
    SpriteCache::Prefetch("Sprites/ahead");
    EXPECT_EQ(assets->ReadsOf("Sprites/ahead.png"), 1) << "a loaded sprite is not fetched again";

    std::vector<std::string> errors;
    {
        // Subscribed after the prefetches, to catch what the two Load calls report. The inner
        // scope ends the subscription before the collected errors are examined.
        const ScopedLogSubscription subscription([&](LogLevel level, std::string_view message) {
            if (level == LogLevel::Error) {
                errors.emplace_back(message);
            }
        });
        EXPECT_EQ(SpriteCache::Load("Sprites/broken"), nullptr);
        EXPECT_EQ(SpriteCache::Load("Sprites/none"), nullptr);
    }
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("cannot decode 'broken'"), std::string::npos) << errors[0];

    // A decoding still on its way when the cache is cleared is waited for (the sanitizer build
    // sees the bytes it reads outlive it).
    SpriteCache::Clear();
    SpriteCache::Prefetch("Sprites/ahead");
    // Clear forgot the sprite, so it is read a second time. The count is checked without waiting:
    // the read is over when Prefetch returns, and only the decoding may still be running.
    EXPECT_EQ(assets->ReadsOf("Sprites/ahead.png"), 2);
    SpriteCache::Clear();
}

TEST(MaterialTest, PropertiesByIdWithFallbacksAndJson) {
    // The property name counts layers from 1 and LayerAmountId from 0, so "_Layer3Amount" is index
    // 2.
    int layer = MaterialProperty::Id("_Layer3Amount");
    EXPECT_EQ(layer, Material::LayerAmountId(2));
    EXPECT_EQ(MaterialProperty::Id("_Layer3Amount"), layer);
    EXPECT_EQ(MaterialProperty::Name(layer), "_Layer3Amount");
    EXPECT_NE(Material::LayerColorId(0), Material::LayerAmountId(0));

    Material material;
    EXPECT_FALSE(material.HasFloat(layer));
    EXPECT_FLOAT_EQ(material.GetFloat(layer, -10.0f), -10.0f);
    material.SetFloat(layer, 0.5f);
    material.SetFloat(layer, 0.75f);
    EXPECT_FLOAT_EQ(material.GetFloat(layer), 0.75f);
    EXPECT_EQ(material.GetColor(Material::ColorId()), Color::White());

    Material copy = material;
    copy.SetFloat(layer, 1.0f);
    EXPECT_FLOAT_EQ(material.GetFloat(layer), 0.75f) << "each renderer owns its material";

    // The JSON names no shading and gives three colour components: shading falls back to Sprite
    // and alpha to 1.
    Material wave = Material::FromJson(nlohmann::ordered_json::parse(R"({"colors": {"_Color": [0, 1, 0]}})"));
    EXPECT_EQ(wave.GetShading(), Shading::Sprite);
    EXPECT_EQ(wave.GetColor(Material::ColorId()), (Color{0, 1, 0, 1}));
}

}  // namespace
}  // namespace engine
