// How the bottles look: water colours and heights from the model, the wave, skins and caps, the
// effects' instances, and a picture of a board mid-pour.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "SceneBoardFixture.h"
#include "game/board/BgController.h"
#include "game/board/ParticleController.h"
#include "platform/render/Material.h"
#include "platform/render/OffscreenCanvas.h"
#include "platform/render/SceneRenderer.h"

namespace game::testing {
namespace {

using BoardLookTest = SceneBoardTest;

engine::Color Palette(const PuzzleDatabase& database, int index) {
    const RgbaColor& c = database.Palette.at(static_cast<std::size_t>(index));
    return {c.r, c.g, c.b, c.a};
}

TEST_F(BoardLookTest, TheWaterShowsTheLayersColoursAndStackedHeights) {
    StartLevel(Level({Filled({{1, 5}, {2, 3}, {1, 7}}), Filled({})}, 0));
    const engine::Material& water = Bottle(0).water()->GetMaterial();
    const int bottomUp[] = {7, 3, 5, 5};  // the slot above the top layer repeats it
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(water.GetColor(engine::Material::LayerColorId(k)), Palette(*database_, bottomUp[k])) << k;
    }
    // Heights grow with the amounts: 1, 3 and 4 units of the usable 80 % of the glass.
    const float h1 = water.GetFloat(engine::Material::LayerAmountId(0));
    const float h2 = water.GetFloat(engine::Material::LayerAmountId(1));
    const float h3 = water.GetFloat(engine::Material::LayerAmountId(2));
    EXPECT_NEAR((h2 - h1) / (h3 - h1), 2.0f / 3.0f, 1e-4f);
    EXPECT_FLOAT_EQ(water.GetFloat(engine::Material::LayerAmountId(3)), h3);
    EXPECT_FLOAT_EQ(Bottle(0).waterLevel(), h3);
    EXPECT_FALSE(Bottle(0).wave()->Enabled());  // at rest the wave is hidden
    EXPECT_EQ(Bottle(0).wave()->GetMaterial().GetColor(engine::Material::ColorId()), Palette(*database_, 5));

    // An empty bottle: no water, and its wave would take palette colour 0.
    const engine::Material& empty = Bottle(1).water()->GetMaterial();
    EXPECT_LE(empty.GetFloat(engine::Material::LayerAmountId(3)),
              empty.GetFloat(engine::Material::LayerAmountId(0)));
    EXPECT_EQ(Bottle(1).wave()->GetMaterial().GetColor(engine::Material::ColorId()), Palette(*database_, 0));
}

TEST_F(BoardLookTest, SkinsAndCapsChangeTheLookOnlyWhenTheirSpritesExist) {
    auto database = std::make_shared<PuzzleDatabase>(*database_);
    database->Skins.push_back({"NoWater", "skin_2", "", ""});
    database->Skins.push_back({"MissingArt", "skin_2", "no_such_sprite", ""});
    // A water sprite the art does not have is missing, however much its name looks like a skin's.
    database->Skins.push_back({"NoOwnWater", "skin_2", "skin_2_water", ""});
    hooks.database = database;
    StartLevel(Level({Filled({{2, 1}, {2, 0}})}, 1));
    BottleController& bottle = Bottle(0);
    const auto original = bottle.glass()->GetSprite();
    const auto originalWater = bottle.water()->GetSprite();

    for (const char* unchanged : {"NoWater", "MissingArt", "NoOwnWater", "no such skin"}) {
        BottlesManager::ChangeSkin(unchanged);
        EXPECT_EQ(bottle.glass()->GetSprite(), original) << unchanged;
        EXPECT_EQ(bottle.water()->GetSprite(), originalWater) << unchanged;
    }

    const BottleSkinData& crystal = database->Skins.at(1);
    BottlesManager::ChangeSkin(crystal.Name);
    ASSERT_NE(bottle.glass()->GetSprite(), nullptr);
    EXPECT_NE(bottle.glass()->GetSprite(), original);
    EXPECT_EQ(bottle.glass()->GetSprite(), BoardCatalogue::Sprite(crystal.BottleSprite));
    EXPECT_NE(bottle.water()->GetSprite(), nullptr);

    // The player's choice is applied again whenever the board is laid out.
    corvane::RecordManager::Data().SetSelectCapName(database->Caps.at(2).Name);
    StartLevel(Level({Filled({{2, 1}, {2, 0}})}, 1));
    EXPECT_EQ(Bottle(0).cap()->GetComponent<engine::SpriteRenderer>()->GetSprite(),
              BoardCatalogue::Sprite(database->Caps.at(2).CapSprite));
}

// Every sprite the shipped catalogues and previews name is one the generated art has, and every
// skin's water is a glass interior the water can be clipped to.
TEST_F(BoardLookTest, EverySpriteTheDatabaseNamesIsInTheArt) {
    std::vector<std::string> names;
    for (const BottleSkinData& skin : database_->Skins) {
        names.insert(names.end(), {skin.BottleSprite, skin.WaterSprite, skin.SkinInShopSprite});
        const auto water = BoardCatalogue::Sprite(skin.WaterSprite);
        EXPECT_TRUE(water && water->HasOutline()) << skin.Name << ": " << skin.WaterSprite;
    }
    for (const CapData& cap : database_->Caps) {
        names.insert(names.end(), {cap.CapSprite, cap.CapInShopSprite});
    }
    for (const BgData& background : database_->BackGrounds) {
        names.insert(names.end(), {background.BgSprite, background.BgInShopSprite});
    }
    names.insert(names.end(), database_->previewImage.begin(), database_->previewImage.end());
    names.insert(names.end(), database_->previewDetailImage.begin(), database_->previewDetailImage.end());
    for (const std::string& name : names) {
        EXPECT_NE(BoardCatalogue::Sprite(name), nullptr) << "'" << name << "' is no sprite of the art";
    }
}

// A catalogue background drawn sliced (1) stretches its picture over the view; any other mode
// repeats the picture at its own size, so the frame repeats with the picture's height on screen.
TEST_F(BoardLookTest, TheBackgroundIsDrawnStretchedOrTiledAsItsEntrySays) {
    auto database = std::make_shared<PuzzleDatabase>(*database_);
    database->BackGrounds.push_back({"Stretched", "bg_1", "shop_bg_1", 1});
    database->BackGrounds.push_back({"Tiled", "bg_1", "shop_bg_1", 2});
    hooks.database = database;
    BgController* background = BgController::Instance();
    ASSERT_NE(background, nullptr);
    auto canvas = engine::OffscreenCanvas::Create(kScreen);
    ASSERT_NE(canvas, nullptr);
    engine::SceneRenderer renderer;

    // How far two rows one picture height apart differ, on average over the frame's width.
    auto rowsOnePictureApart = [&](const char* name) {
        background->ChangeSprite(name);
        Frames(1);
        renderer.Render(canvas->Target());
        std::filesystem::create_directories(std::filesystem::path(WATERSORT_BINARY_DIR) / "test-output" /
                                            "board");
        EXPECT_TRUE(canvas->SavePng(std::filesystem::path(WATERSORT_BINARY_DIR) / "test-output" / "board" /
                                    (std::string("background-") + name + ".png")));
        const float unitsOnScreen = 2.0f * BoardCamera().OrthographicSize();
        const int period = static_cast<int>(std::lround(background->image()->GetSprite()->SizeInUnits().y *
                                                        static_cast<float>(kScreen.y) / unitsOnScreen));
        EXPECT_LT(period, kScreen.y - 200);
        double difference = 0.0;
        int samples = 0;
        for (int y = 60; y < 200; y += 7) {
            for (int x = 10; x < kScreen.x; x += 13) {
                const engine::Color a = canvas->PixelAt(x, y);
                const engine::Color b = canvas->PixelAt(x, y + period);
                difference += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
                ++samples;
            }
        }
        return difference / samples;
    };
    EXPECT_GT(rowsOnePictureApart("Stretched"), 0.1);
    EXPECT_FALSE(background->image()->DrawMode() == engine::SpriteDrawMode::Tiled);
    EXPECT_LT(rowsOnePictureApart("Tiled"), 0.03);
    EXPECT_TRUE(background->image()->DrawMode() == engine::SpriteDrawMode::Tiled);
}

TEST_F(BoardLookTest, EffectInstancesAreReusedOnceTheyHaveEnded) {
    const ParticleDefine* effects = ParticleController::Define();
    ASSERT_NE(effects, nullptr);
    ASSERT_TRUE(effects->completeParticle);
    ParticleController::Play(effects->completeParticle, {1, 0, 0}, 3.0f);
    Seconds(1.0);
    ParticleController::Play(effects->completeParticle, {-1, 0, 0}, 3.0f);
    corvane::Pool* pool = corvane::PoolManager::GetPoolByName("CompleteEffect");
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->PooledObjects().size(), 2u);  // both still playing
    EXPECT_EQ(pool->PooledObjects()[1]->GetTransform().Position(), glm::vec3(-1, 0, 0));
    Seconds(3.1);
    EXPECT_FALSE(pool->PooledObjects()[0]->ActiveSelf());
    EXPECT_FALSE(pool->PooledObjects()[1]->ActiveSelf());
    ParticleController::Play(effects->completeParticle, {0, 2, 0}, 3.0f);
    EXPECT_EQ(pool->PooledObjects().size(), 2u);
    std::vector<engine::ParticleEmitter*> emitters;
    pool->PooledObjects()[0]->GetComponentsInChildren(emitters);
    ASSERT_FALSE(emitters.empty());
    EXPECT_TRUE(emitters[0]->IsPlaying());
}

// Saves the frame for people to look at (test-output/board/) and checks the water's pixels.
TEST_F(BoardLookTest, APictureOfABoardWithABottleMidPour) {
    auto canvas = engine::OffscreenCanvas::Create(kScreen);
    ASSERT_NE(canvas, nullptr);
    engine::SceneRenderer renderer;
    StartLevel(
        Level({Filled({{2, 1}, {2, 0}}), Filled({{1, 1}, {1, 3}, {2, 4}}), Filled({{1, 2}, {3, 5}})}, 2));
    BottlesManager::CheckHitBottle(Bottle(0));
    BottlesManager::CheckHitBottle(Bottle(3));
    ASSERT_TRUE(RunUntil([] { return Bottle(0).State() == BottleState::PourOut; }));
    Seconds(0.5);
    BottlesManager::CheckHitBottle(Bottle(2));  // lifted
    Seconds(0.2);
    renderer.Render(canvas->Target());
    const std::filesystem::path file =
        std::filesystem::path(WATERSORT_BINARY_DIR) / "test-output" / "board" / "mid-pour.png";
    ASSERT_TRUE(canvas->SavePng(file));

    // The bottom of the resting bottle 1 shows its bottom layer's colour.
    const glm::vec3 foot =
        BoardCamera().WorldToScreenPoint(Bottle(1).curBottomPivot()->GetTransform().Position());
    const engine::Color expected = Palette(*database_, 4);
    const engine::Color seen = canvas->PixelAt(
        static_cast<int>(BoardCamera().WorldToScreenPoint(Bottle(1).GetTransform().Position()).x),
        kScreen.y - static_cast<int>(foot.y) - 12);
    EXPECT_NEAR(seen.r, expected.r, 0.12f);
    EXPECT_NEAR(seen.g, expected.g, 0.12f);
    EXPECT_NEAR(seen.b, expected.b, 0.12f);
    EXPECT_EQ(ActiveSpouts(), 1);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// The largest board the game ships, with the extra bottle: every bottle must stay on screen.
TEST_F(BoardLookTest, APictureOfTheLargestBoardWithTheExtraBottle) {
    const LevelData* largest = &database_->LevelData.front();
    for (const LevelData& level : database_->LevelData) {
        if (level.BottleCount() > largest->BottleCount()) {
            largest = &level;
        }
    }
    StartLevel(*largest);
    BottlesManager::AddEmptyBottle();
    Seconds(0.6);
    const auto& bottles = BottlesManager::Bottles();
    ASSERT_EQ(static_cast<int>(bottles.size()), largest->BottleCount() + 1);
    for (std::size_t i = 0; i < bottles.size(); ++i) {
        const engine::WorldBounds glass = bottles[i]->glass()->Bounds();
        const glm::vec3 low = BoardCamera().WorldToScreenPoint({glass.min, 0.0f});
        const glm::vec3 high = BoardCamera().WorldToScreenPoint({glass.max, 0.0f});
        EXPECT_GE(low.x, 0.0f) << i;
        EXPECT_LE(high.x, static_cast<float>(kScreen.x)) << i;
        EXPECT_GE(low.y, 0.0f) << i;
        EXPECT_LE(high.y, static_cast<float>(kScreen.y)) << i;
    }
    // One pour into the extra bottle, photographed mid-stream.
    BottlesManager::CheckHitBottle(*bottles[0]);
    BottlesManager::CheckHitBottle(*bottles.back());
    ASSERT_TRUE(RunUntil([&] { return bottles[0]->State() == BottleState::PourOut; }));
    Seconds(0.2);
    auto canvas = engine::OffscreenCanvas::Create(kScreen);
    ASSERT_NE(canvas, nullptr);
    engine::SceneRenderer renderer;
    renderer.Render(canvas->Target());
    EXPECT_TRUE(canvas->SavePng(std::filesystem::path(WATERSORT_BINARY_DIR) / "test-output" / "board" /
                                "largest-board.png"));
}

}  // namespace
}  // namespace game::testing
