/*
 * Checks the generated sprite files against their manifest and against each other. The manifest is
 * parsed once and shared by the tests, which look entries up by name, load the PNG an entry points
 * to and measure its pixels. The first tests cover names, paths, sizes and duplicates; the later
 * ones cover what single kinds of sprite need, such as stretchable middles, glass walls, the water
 * column and pivots.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "tests/tools/assetgen/GeneratedAssets.h"

namespace assetgen_test {
namespace {

const nlohmann::json& Manifest() {
    static const nlohmann::json manifest = ReadJson("Sprites/manifest.json");
    return manifest;
}

const nlohmann::json& Entry(const std::string& name) {
    // Stays null and is returned for an unknown name, so both outcomes can be a reference. A
    // caller that may meet a missing name has to test is_null, as indexing this null by key
    // throws.
    static const nlohmann::json missing;
    for (const nlohmann::json& entry : Manifest()["sprites"]) {
        if (entry["name"] == name) {
            return entry;
        }
    }
    return missing;
}

Image Load(const std::string& name) {
    return LoadPng(ResourcesRoot() / Entry(name)["path"].get<std::string>());
}

// Share of pixels that are more than half opaque.
double Coverage(const Image& image) {
    std::size_t solid = 0;
    // Alpha is the fourth byte of each RGBA pixel. Alphas of 0, 127, 128 and 255 give 2 / 4 = 0.5,
    // since 127 does not count. An empty image gives 0 / 0, a NaN that fails the greater-than and
    // less-than checks alike.
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) {
        solid += image.rgba[i] > 127;
    }
    return static_cast<double>(solid) / (image.rgba.size() / 4);
}

std::vector<std::string> Numbered(const std::string& prefix) {
    std::vector<std::string> names;
    for (int i = 0; i < 6; ++i) {
        names.push_back(prefix + std::to_string(i));
    }
    return names;
}

TEST(assetgen_sprites, ManifestListsEverySpriteTheGameRefersTo) {
    // Has to be fatal, because the lookups below index "sprites" directly and need the key to
    // exist.
    ASSERT_TRUE(Manifest().contains("sprites"))
        << "missing or unreadable Sprites/manifest.json under " << ResourcesRoot();
    std::vector<std::string> required{"water_mask", "wave", "spout", "bubble", "star", "sparkle", "glow",
                                      "hand", "logo", "splash", "panel", "panel_dialog", "btn_green",
                                      "btn_yellow", "btn_orange", "btn_blue", "btn_red", "btn_grey",
                                      "red_dot", "slot", "slot_selected", "tab_on", "tab_off",
                                      // The settings page's sound switch, looked up by these names.
                                      "yinliang_kai", "yinliang_guan"};
    for (const char* icon :
         {"undo", "reset", "add_bottle", "skip", "speedup", "settings", "shop", "coin", "cash", "video",
          "close", "back", "calendar", "gift", "lock", "check", "star", "music_on", "music_off"}) {
        required.push_back(std::string("icon_") + icon);
    }
    for (const char* prefix : {"skin_", "cap_", "bg_", "shop_skin_", "shop_cap_", "shop_bg_"}) {
        for (const std::string& name : Numbered(prefix)) {
            required.push_back(name);
        }
    }
    for (const std::string& name : required) {
        EXPECT_FALSE(Entry(name).is_null()) << name << " is not in the manifest";
    }
}

TEST(assetgen_sprites, EveryEntryIsADistinctPngOfTheListedSize) {
    std::set<std::string> names;
    // Keyed by the raw pixel bytes, so a second sprite with equal content finds the name of the
    // first. The dimensions are not part of the key.
    std::map<std::vector<std::uint8_t>, std::string> seenPixels;
    for (const nlohmann::json& entry : Manifest()["sprites"]) {
        std::string name = entry["name"];
        SCOPED_TRACE(name);
        EXPECT_TRUE(names.insert(name).second) << "listed twice";
        std::string path = entry["path"];
        EXPECT_EQ(path, "Sprites/" + entry["group"].get<std::string>() + "/" + name + ".png");
        Image image = LoadPng(ResourcesRoot() / path);
        ASSERT_GT(image.width, 0) << "cannot load " << path;
        EXPECT_EQ(image.width, entry["width"]);
        EXPECT_EQ(image.height, entry["height"]);
        for (const char* axis : {"x", "y"}) {
            EXPECT_GE(entry["pivot"][axis].get<double>(), 0.0);
            EXPECT_LE(entry["pivot"][axis].get<double>(), 1.0);
        }
        EXPECT_GT(Coverage(image), 0.0) << "nothing visible";
        // Two sprites with the same pixels mean one generator was wired to the wrong name.
        auto [at, inserted] = seenPixels.emplace(image.rgba, name);
        EXPECT_TRUE(inserted) << "same pixels as " << at->second;
    }
    // The names required by the first test add up to 80 (25 listed, 19 icons, 36 numbered), so
    // this demands at least ten more.
    EXPECT_GE(names.size(), 90u);
}

// 9-slicing stretches the middle columns sideways and the middle rows up and down; the sprite must
// not change along those stretches or the corners would smear.
TEST(assetgen_sprites, SlicedSpritesStretchWithoutSmearingTheirCorners) {
    int sliced = 0;
    for (const nlohmann::json& entry : Manifest()["sprites"]) {
        if (!entry.contains("border")) {
            continue;
        }
        ++sliced;
        std::string name = entry["name"];
        SCOPED_TRACE(name);
        const nlohmann::json& border = entry["border"];
        int left = border["left"], right = border["right"], top = border["top"], bottom = border["bottom"];
        int width = entry["width"], height = entry["height"];
        ASSERT_GE(std::min({left, right, top, bottom}), 0);
        ASSERT_LT(left + right, width);
        ASSERT_LT(top + bottom, height);
        Image image = Load(name);
        ASSERT_EQ(image.width, width);
        int worstRow = 0;
        for (int y = 0; y < height; ++y) {
            // Column left is the first middle column and serves as the reference. With a width of
            // 64 and side borders of 20, columns 21 to 43 are compared with column 20.
            for (int x = left + 1; x < width - right; ++x) {
                for (int c = 0; c < 4; ++c) {
                    worstRow = std::max(worstRow, std::abs(image.At(x, y)[c] - image.At(left, y)[c]));
                }
            }
        }
        EXPECT_LE(worstRow, 3) << "the middle columns are not uniform";
        // A border of 0 on both ends says the sprite is used at its own height.
        if (top + bottom == 0) {
            continue;
        }
        int worstColumn = 0;
        for (int x = 0; x < width; ++x) {
            for (int y = top + 1; y < height - bottom; ++y) {
                // Compares alpha alone, so a colour gradient from top to bottom is allowed while a
                // change of outline is not.
                worstColumn = std::max(worstColumn, std::abs(image.Alpha(x, y) - image.Alpha(x, top)));
            }
        }
        EXPECT_LE(worstColumn, 3) << "the outline changes within the middle rows";
    }
    // Without this floor the test would pass without checking anything if the manifest lost its
    // borders.
    EXPECT_GE(sliced, 10);
}

struct Interior {
    double left, right, top, bottom, radius;
};

Interior InteriorOf(const nlohmann::json& entry) {
    const nlohmann::json& i = entry["glass"]["interior"];
    return {i["left"], i["right"], i["top"], i["bottom"], i["bottomRadius"]};
}

TEST(assetgen_sprites, GlassIsClearOverTheWaterAndSolidAtTheRim) {
    for (const std::string& name : Numbered("skin_")) {
        SCOPED_TRACE(name);
        const nlohmann::json& entry = Entry(name);
        ASSERT_TRUE(entry.contains("glass"));
        Interior in = InteriorOf(entry);
        double lipBottom = entry["glass"]["lip"]["bottom"];
        Image image = Load(name);
        ASSERT_GT(image.width, 0);
        double sum = 0;
        int count = 0;
        int densest = 0;
        // Keeps 3 pixels away from the lip and the walls and stops where the round bottom begins,
        // so no wall is sampled. An interior of 30 to 98 by 26 to 304 with radius 34 and a lip
        // ending at 42 gives rows 45 to 269 and columns 33 to 94.
        for (int y = static_cast<int>(lipBottom) + 3; y < static_cast<int>(in.bottom - in.radius); ++y) {
            for (int x = static_cast<int>(in.left) + 3; x < static_cast<int>(in.right) - 3; ++x) {
                sum += image.Alpha(x, y);
                densest = std::max(densest, image.Alpha(x, y));
                ++count;
            }
        }
        // The mean catches an overall tint, the maximum a small opaque spot that the mean would
        // hide.
        EXPECT_LT(sum / count, 0.25 * 255) << "the water would hardly show";
        EXPECT_LT(densest, 0.75 * 255) << "something opaque covers the water column";
        int middle = static_cast<int>((in.top + in.bottom) / 2);
        // Both side samples sit two pixels outside the interior. With edges at 30 and 98 they are
        // x = 28 and x = 99, as pixel 98 is already outside.
        EXPECT_GT(image.Alpha(static_cast<int>(in.left) - 2, middle), 0.6 * 255) << "left wall";
        EXPECT_GT(image.Alpha(static_cast<int>(in.right) + 1, middle), 0.6 * 255) << "right wall";
        EXPECT_GT(image.Alpha(static_cast<int>((in.left + in.right) / 2), static_cast<int>(in.bottom) + 2),
                  0.6 * 255)
            << "bottom wall";
        EXPECT_EQ(image.Alpha(1, middle), 0) << "glass reaches the sprite edge";
        EXPECT_EQ(image.Alpha(image.width - 2, middle), 0) << "glass reaches the sprite edge";
    }
}

// Signed distance to the tube described by the manifest: negative inside.
double TubeDistance(const Interior& in, double x, double y) {
    double centreX = (in.left + in.right) / 2;
    double halfWidth = (in.right - in.left) / 2;
    double arcY = in.bottom - in.radius;
    if (y < arcY) {
        // The larger distance wins, so a point is inside only when it is both below the top and
        // between the walls.
        return std::max({in.top - y, std::abs(x - centreX) - halfWidth});
    }
    double straight = halfWidth - in.radius;
    double dx = std::max(0.0, std::abs(x - centreX) - straight);
    return std::hypot(dx, y - arcY) - in.radius;
}

TEST(assetgen_sprites, WaterMaskAndInteriorPolygonDescribeTheSameColumn) {
    const nlohmann::json& entry = Entry("water_mask");
    Interior in = InteriorOf(entry);
    Image mask = Load("water_mask");
    ASSERT_GT(mask.width, 0);
    double maskArea = 0;
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            // Measured at the pixel centre. The band within 1.5 of the edge is not checked,
            // because antialiased pixels there have partial alpha.
            double d = TubeDistance(in, x + 0.5, y + 0.5);
            if (d < -1.5) {
                ASSERT_EQ(mask.Alpha(x, y), 255) << "hole in the mask at " << x << "," << y;
            } else if (d > 1.5) {
                ASSERT_EQ(mask.Alpha(x, y), 0) << "mask spills out at " << x << "," << y;
            }
            maskArea += mask.Alpha(x, y) / 255.0;
        }
    }
    // The polygon is convex (the renderer clips against it) and covers the masked area.
    const nlohmann::json& polygon = entry["glass"]["interior"]["polygon"];
    ASSERT_GE(polygon.size(), 8u);
    double area = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const nlohmann::json& a = polygon[i];
        const nlohmann::json& b = polygon[(i + 1) % polygon.size()];
        const nlohmann::json& c = polygon[(i + 2) % polygon.size()];
        // Cross product of the edges a-b and b-c. The points run down the left wall, round the
        // bottom and up the right wall, which makes the bends negative with y growing downwards. A
        // list in the opposite order would fail as well.
        double turn = (b[0].get<double>() - a[0].get<double>()) * (c[1].get<double>() - b[1].get<double>()) -
                      (b[1].get<double>() - a[1].get<double>()) * (c[0].get<double>() - b[0].get<double>());
        EXPECT_LE(turn, 1e-6) << "not convex at vertex " << i + 1;
        // Shoelace sum, twice the signed area. This direction makes it negative, hence the abs
        // below.
        area += a[0].get<double>() * b[1].get<double>() - b[0].get<double>() * a[1].get<double>();
    }
    // Chords cut inside the round bottom: twelve of them at radius 34 lose about 21 of 18408
    // square pixels, roughly 0.1 percent, so the tolerance leaves room.
    EXPECT_NEAR(std::abs(area) / 2, maskArea, maskArea * 0.01);
    // Every skin shares the column, so one mask serves them all.
    for (const std::string& skin : Numbered("skin_")) {
        EXPECT_EQ(Entry(skin)["glass"], entry["glass"]) << skin;
    }
}

TEST(assetgen_sprites, IconsAndPicturesHaveASolidReadableShape) {
    for (const nlohmann::json& entry : Manifest()["sprites"]) {
        std::string group = entry["group"];
        if (group != "icons" && group != "shop" && group != "caps") {
            continue;
        }
        std::string name = entry["name"];
        SCOPED_TRACE(name);
        double coverage = Coverage(Load(name));
        EXPECT_GT(coverage, 0.08) << "too faint or too small";
        EXPECT_LT(coverage, 0.9) << "fills its whole square";
    }
}

TEST(assetgen_sprites, BackgroundsAreOpaqueAndNotFlat) {
    std::vector<std::string> names = Numbered("bg_");
    names.push_back("splash");
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        Image image = Load(name);
        ASSERT_EQ(image.width, 432);
        ASSERT_EQ(image.height, 768);
        double sum = 0;
        double sumSquares = 0;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                ASSERT_EQ(image.Alpha(x, y), 255) << "see-through at " << x << "," << y;
                double luminance =
                    0.3 * image.At(x, y)[0] + 0.59 * image.At(x, y)[1] + 0.11 * image.At(x, y)[2];
                sum += luminance;
                sumSquares += luminance * luminance;
            }
        }
        double n = image.width * image.height;
        // Standard deviation as the root of the mean square minus the squared mean. Half the
        // pixels at 100 and half at 120 give 12200 - 12100 = 100, so 10; a single colour gives 0.
        double deviation = std::sqrt(sumSquares / n - (sum / n) * (sum / n));
        EXPECT_GT(deviation, 6.0) << "a flat colour, no gradient or pattern";
    }
}

TEST(assetgen_sprites, WorldSpritesSuggestAScaleAndPivotsSitWhereTheyAreUsed) {
    for (const char* name : {"skin_0", "water_mask", "wave", "spout", "cap_0"}) {
        // An entry without the key falls back to 0 and fails here.
        EXPECT_GT(Entry(name).value("pixelsPerUnit", 0.0), 0.0) << name;
    }
    // The stream hangs from the lip: its pivot is its top edge, and it is one unit long.
    EXPECT_EQ(Entry("spout")["pivot"]["y"], 0.0);
    EXPECT_EQ(Entry("spout")["height"].get<double>(), Entry("spout")["pixelsPerUnit"].get<double>());
    // The hand points with its fingertip: a visible pixel just below the pivot.
    Image hand = Load("hand");
    const nlohmann::json& pivot = Entry("hand")["pivot"];
    int tipX = static_cast<int>(pivot["x"].get<double>() * hand.width);
    int tipY = static_cast<int>(pivot["y"].get<double>() * hand.height);
    EXPECT_GT(hand.Alpha(tipX, tipY + 3), 200);
    // Keeps the tip near the top: in a hand 128 pixels high it must lie above row 16.
    EXPECT_LT(tipY, hand.height / 8);
}

}  // namespace
}  // namespace assetgen_test
