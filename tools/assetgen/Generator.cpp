/*
 * Runs the whole asset build in two stages. BuildSprites and BuildClips create the pictures and
 * sounds in memory, and WriteAssets then saves them as PNG and WAV files together with one
 * manifest for each kind. The manifests are made from the same collections as the files, so both
 * describe the same set.
 */
#include "tools/assetgen/Generator.h"

#include <fstream>
#include <stdexcept>

#include "tools/assetgen/Backgrounds.h"
#include "tools/assetgen/Bottles.h"
#include "tools/assetgen/Effects.h"
#include "tools/assetgen/Icons.h"
#include "tools/assetgen/Manifest.h"
#include "tools/assetgen/Music.h"
#include "tools/assetgen/PngFile.h"
#include "tools/assetgen/Previews.h"
#include "tools/assetgen/Sounds.h"
#include "tools/assetgen/Ui.h"
#include "tools/assetgen/Wav.h"

namespace assetgen {
namespace {

// Binary mode stops line ends from being translated on Windows, so the returned text size matches
// the bytes of the file. A file that cannot be opened puts the stream in a failed state and ends
// in the exception.
std::uintmax_t WriteText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
    if (!file) {
        throw std::runtime_error("cannot write " + path.string());
    }
    return text.size();
}

}  // namespace

SpriteSet BuildSprites(const nlohmann::json* puzzleDatabase) {
    SpriteSet sprites;
    AddBottleSprites(sprites);
    AddCapSprites(sprites);
    AddBackgrounds(sprites);
    AddBottleShopPictures(sprites);
    AddBackgroundShopPictures(sprites);
    AddUiSprites(sprites);
    AddIcons(sprites);
    AddEffectSprites(sprites);
    AddGuideHand(sprites);
    AddBrandSprites(sprites);
    if (puzzleDatabase) {
        AddChallengePreviews(sprites, *puzzleDatabase);
    }
    return sprites;
}

std::vector<NamedClip> BuildClips() {
    std::vector<NamedClip> clips = BuildSoundEffects();
    // The tracks are moved rather than copied, and follow the sound effects in the list.
    for (NamedClip& track : BuildMusic()) {
        clips.push_back(std::move(track));
    }
    return clips;
}

WrittenAssets WriteAssets(const SpriteSet& sprites, const std::vector<NamedClip>& clips,
                          const std::filesystem::path& resourcesRoot) {
    namespace fs = std::filesystem;
    WrittenAssets written;
    for (const Sprite& sprite : sprites.All()) {
        fs::path path = resourcesRoot / sprite.Path();
        // Folders that already exist are no error here, so repeating this for sprites in the same
        // folder is harmless.
        fs::create_directories(path.parent_path());
        SavePng(sprite.canvas, path, sprite.dither);
        written.bytes += fs::file_size(path);
        ++written.spriteCount;
    }
    // The manifests add to the byte total but not to the sprite or clip counts.
    written.bytes +=
        WriteText(resourcesRoot / "Sprites" / "manifest.json", SpriteManifest(sprites).dump(2) + "\n");
    // Made before the loop because the audio manifest needs the folder even when there are no
    // clips.
    fs::create_directories(resourcesRoot / "Audio");
    for (const NamedClip& named : clips) {
        fs::path path = resourcesRoot / "Audio" / (named.name + ".wav");
        SaveWav(named.clip, path);
        written.bytes += fs::file_size(path);
        ++written.clipCount;
    }
    written.bytes +=
        WriteText(resourcesRoot / "Audio" / "manifest.json", AudioManifest(clips).dump(2) + "\n");
    return written;
}

}  // namespace assetgen
