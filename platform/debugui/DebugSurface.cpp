/*
 * Runs one ImGui context as a drawing surface, from queued input to finished draw lists. A frame
 * goes BeginFrame, the caller's ImGui:: calls, then Render or EndFrame; BeginFrame settles the
 * font atlas and the input before ImGui::NewFrame, which needs both. The input methods append to a
 * queue that BeginFrame takes from step by step. Closing a frame publishes the items and window
 * areas it built, and FindItem and Covers answer from these while the next frame is under way.
 * ImGui works in console units, and scale_ converts between them and display pixels.
 */
#include "platform/debugui/DebugSurface.h"

#include "platform/base/Log.h"
#include "platform/debugui/ConsoleKeys.h"
#include "platform/input/KeyPress.h"
#include "platform/ui/FontLocator.h"
#include "platform/ui/FontSet.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <glm/common.hpp>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <type_traits>

namespace engine {
namespace {

static_assert(std::is_same_v<ImWchar, unsigned short>, "the glyph ranges are kept as 16-bit characters");

// Every call into ImGui goes to the global current context; make it ours for the call.
class UseContext {
public:
    explicit UseContext(ImGuiContext* context) : previous_(ImGui::GetCurrentContext()) {
        ImGui::SetCurrentContext(context);
    }
    ~UseContext() { ImGui::SetCurrentContext(previous_); }
    UseContext(const UseContext&) = delete;
    UseContext& operator=(const UseContext&) = delete;

private:
    ImGuiContext* previous_;
};

// KeyMap tells ImGui which slot of KeysDown stands for each of its keys. ApplyQueuedInput fills
// the slots by the codes from ConsoleKeyCodeOf, so both must use the same numbering. The letters
// serve the text fields' shortcuts, such as Ctrl+C and Ctrl+V.
void MapKeys(ImGuiIO& io) {
    const std::pair<ImGuiKey, ConsoleKey> keys[] = {
        {ImGuiKey_Tab, ConsoleKey::Tab},
        {ImGuiKey_LeftArrow, ConsoleKey::LeftArrow},
        {ImGuiKey_RightArrow, ConsoleKey::RightArrow},
        {ImGuiKey_UpArrow, ConsoleKey::UpArrow},
        {ImGuiKey_DownArrow, ConsoleKey::DownArrow},
        {ImGuiKey_PageUp, ConsoleKey::PageUp},
        {ImGuiKey_PageDown, ConsoleKey::PageDown},
        {ImGuiKey_Home, ConsoleKey::Home},
        {ImGuiKey_End, ConsoleKey::End},
        {ImGuiKey_Insert, ConsoleKey::Insert},
        {ImGuiKey_Delete, ConsoleKey::Delete},
        {ImGuiKey_Backspace, ConsoleKey::Backspace},
        {ImGuiKey_Space, ConsoleKey::Space},
        {ImGuiKey_Enter, ConsoleKey::Enter},
        {ImGuiKey_Escape, ConsoleKey::Escape},
        {ImGuiKey_KeyPadEnter, ConsoleKey::KeypadEnter},
        {ImGuiKey_A, ConsoleKey::A},
        {ImGuiKey_C, ConsoleKey::C},
        {ImGuiKey_V, ConsoleKey::V},
        {ImGuiKey_X, ConsoleKey::X},
        {ImGuiKey_Y, ConsoleKey::Y},
        {ImGuiKey_Z, ConsoleKey::Z},
    };
    for (const auto& [key, consoleKey] : keys) {
        io.KeyMap[key] = ConsoleKeyCode(consoleKey);
    }
}

}  // namespace

void DebugSurface::ContextRelease::operator()(ImGuiContext* context) const {
    ImGui::DestroyContext(context);
}

DebugSurface::DebugSurface() : DebugSurface(Options{}) {}

DebugSurface::DebugSurface(Options options) : options_(options) {
    // CreateContext makes the new context current when there was none, so the former one, possibly
    // null, is put back.
    ImGuiContext* previous = ImGui::GetCurrentContext();
    context_.reset(ImGui::CreateContext());
    ImGui::SetCurrentContext(previous);

    UseContext use(context_.get());
    ImGuiIO& io = ImGui::GetIO();
    io.UserData = this;        // the widgets find their surface through it
    io.IniFilename = nullptr;  // the console keeps no layout between runs
    io.LogFilename = nullptr;
    io.BackendPlatformName = "watersort-engine-input";
    io.BackendRendererName = "watersort-draw-target";
    // Lets one draw list hold more vertices than a 16-bit index can reach: commands then carry a
    // vertex offset, which DrawDataRenderer applies.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    io.MousePos = ImVec2(-FLT_MAX, -FLT_MAX);
    // Windows move by their title bar only: a drag in a list scrolls it.
    io.ConfigWindowsMoveFromTitleBarOnly = true;
    MapKeys(io);
    LoadFonts();
}

DebugSurface::~DebugSurface() {
    if (frameOpen_) {
        UseContext use(context_.get());
        ImGui::EndFrame();
    }
}

// Zero, negative and NaN scales fail the test and leave the old scale in place; BeginFrame and
// Covers divide by it.
void DebugSurface::SetScale(float scale) {
    if (scale > 0.0f) {
        scale_ = scale;
    }
}

// Needs a started frame, since it checks the font ImGui is drawing with. The lookup avoids the
// fallback glyph, which would count as found. ASCII is skipped, as are characters above 0xFFFF,
// which an ImWchar cannot hold. New ones wait in extraGlyphs_ for the next ApplyScale.
void DebugSurface::NoteText(std::string_view utf8) {
    const ImFont* font = ImGui::GetFont();
    const char* at = utf8.data();
    const char* end = utf8.data() + utf8.size();
    while (at < end) {
        unsigned int c = 0;
        const int length = ImTextCharFromUtf8(&c, at, end);
        // A decode that consumes nothing still moves one byte on, so the loop ends.
        at += length > 0 ? length : 1;
        // Each character is asked for once: one the font itself lacks stays missing.
        if (c >= 0x80 && c <= 0xFFFF && !font->FindGlyphNoFallback(static_cast<ImWchar>(c)) &&
            extraGlyphs_.insert(c).second) {
            glyphsWanted_ = true;
        }
    }
}

void DebugSurface::ApplyScale() {
    // A new atlas only when the drawn glyphs would differ by a pixel or more, or lack characters.
    const float drawnSize = options_.fontPixelSize * scale_;
    // Compares with the scale the atlas was made for, so small steps add up. With 18 pixels and an
    // atlas for 1.0, a scale of 1.05 gives 18.9 and keeps the atlas; going on to 1.1 gives 19.8
    // and rebuilds it.
    if (std::abs(drawnSize - options_.fontPixelSize * fontScale_) < 1.0f && !glyphsWanted_) {
        return;
    }
    glyphsWanted_ = false;
    fontScale_ = scale_;
    ImGui::GetIO().Fonts->Clear();
    LoadFonts();
    // The font texture was made from the old atlas; dropping it has the next Draw upload the new
    // one.
    drawer_.ForgetRenderer();
}

// Expects an empty atlas, so ApplyScale clears it first. The game font's bytes are fetched once
// and reused by later rebuilds.
void DebugSurface::LoadFonts() {
    ImGuiIO& io = ImGui::GetIO();
    const auto& font = FontLocator::GameFont();
    if (options_.chineseGlyphs && font && !fontBytes_) {
        fontBytes_ = FontSet::Game().FileBytes();
    }
    // Glyphs at the size they are drawn, shrunk back to console units for layout.
    const float atlasPixels = std::max(1.0f, std::round(options_.fontPixelSize * fontScale_));
    // At 18 pixels and scale 1.5 the glyphs are rasterised at 27 and the global scale is 18 / 27,
    // about 0.67: text measures 18 units in layout and comes out at 27 pixels once the renderer
    // multiplies by 1.5.
    io.FontGlobalScale = options_.fontPixelSize / atlasPixels;
    if (fontBytes_) {
        ImFontConfig config;
        config.FontNo = font->faceIndex;
        // The bytes stay ours: the game's text is drawn from them too.
        config.FontDataOwnedByAtlas = false;
        // One sample per pixel keeps the atlas of a few thousand Chinese glyphs small.
        config.OversampleH = 1;
        config.OversampleV = 1;
        config.PixelSnapH = true;
        // ImGui only reads the font data, but takes it as writable memory.
        void* data = const_cast<std::uint8_t*>(fontBytes_->data());
        ImFontGlyphRangesBuilder ranges;
        ranges.AddRanges(io.Fonts->GetGlyphRangesChineseSimplifiedCommon());
        for (unsigned int c : extraGlyphs_) {
            ranges.AddChar(static_cast<ImWchar>(c));
        }
        ImVector<ImWchar> built;
        ranges.BuildRanges(&built);
        // The atlas reads the ranges whenever it is built, so they are kept.
        glyphRanges_.assign(built.begin(), built.end());
        if (!io.Fonts->AddFontFromMemoryTTF(data, static_cast<int>(fontBytes_->size()), atlasPixels, &config,
                                            glyphRanges_.data())) {
            Log::Warningf("[DebugSurface] can't load {}; the console shows Latin text only",
                          font->path.string());
        }
    }
    // Reached without a game font, or when the options ask for no Chinese glyphs: ImGui's own font
    // stands in at the same size.
    if (io.Fonts->Fonts.empty()) {
        ImFontConfig config;
        config.SizePixels = atlasPixels;
        io.Fonts->AddFontDefault(&config);
    }
    // Built now so that frames can start before anything is drawn (a display without renderer).
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
}

void DebugSurface::BeginFrame(double deltaSeconds, glm::ivec2 displayPixels) {
    // Left current: the caller's ImGui:: calls until Render go to this surface.
    ImGui::SetCurrentContext(context_.get());
    // The last frame was never rendered. It is closed undrawn, and as FrameBuilt does not run,
    // FindItem and Covers keep answering from the frame finished before it.
    if (frameOpen_) {
        ImGui::EndFrame();
    }
    // Has to come between the two frames, as ImGui locks the atlas while one is being built.
    ApplyScale();
    ImGuiIO& io = ImGui::GetIO();
    // A display of 1080 by 1920 pixels at scale 1.5 is 720 by 1280 units. A size of zero counts as
    // one pixel.
    io.DisplaySize = ImVec2(static_cast<float>(std::max(displayPixels.x, 1)) / scale_,
                            static_cast<float>(std::max(displayPixels.y, 1)) / scale_);
    io.DisplayFramebufferScale = ImVec2(scale_, scale_);
    // ImGui asserts that time moves on between frames, so a zero or negative step is raised to a
    // tenth of a millisecond.
    io.DeltaTime = static_cast<float>(std::max(deltaSeconds, 1.0e-4));
    ApplyQueuedInput();
    ImGui::NewFrame();
    itemsBuilding_.clear();
    frameOpen_ = true;
}

void DebugSurface::Render(DrawTarget& target) {
    if (!frameOpen_) {
        return;
    }
    UseContext use(context_.get());
    ImGui::Render();
    frameOpen_ = false;
    FrameBuilt();
    if (const ImDrawData* drawData = ImGui::GetDrawData()) {
        drawer_.Draw(target, *ImGui::GetIO().Fonts, *drawData);
    }
}

void DebugSurface::EndFrame() {
    if (!frameOpen_) {
        return;
    }
    UseContext use(context_.get());
    ImGui::Render();
    frameOpen_ = false;
    FrameBuilt();
}

// Needs the surface's context current, as it reads that context's windows. The swap hands the
// finished items to FindItem, and the older list is emptied for the next frame.
void DebugSurface::FrameBuilt() {
    RememberCoveredAreas();
    itemsShown_.swap(itemsBuilding_);
    itemsBuilding_.clear();
}

// Kept in display pixels, the unit the pointer methods take: at scale 1.5 a centre of (100, 40)
// units becomes (150, 60).
void DebugSurface::RememberItem(std::string_view label, glm::vec2 centreUnits) {
    itemsBuilding_.push_back(Item{std::string(label), centreUnits * scale_});
}

// The first match in build order wins. An empty start would match whatever item comes first, so it
// finds nothing.
std::optional<glm::vec2> DebugSurface::FindItem(std::string_view labelStart) const {
    if (labelStart.empty()) {
        return std::nullopt;
    }
    for (const Item& item : itemsShown_) {
        if (std::string_view(item.label).substr(0, labelStart.size()) == labelStart) {
            return item.centre;
        }
    }
    return std::nullopt;
}

const ConsoleUi::Rect* DebugSurface::PlacedWindow(std::string_view title) const {
    const auto found = placedWindows_.find(title);
    return found == placedWindows_.end() ? nullptr : &found->second;
}

void DebugSurface::PlaceWindow(std::string_view title, const ConsoleUi::Rect& rect) {
    placedWindows_.insert_or_assign(std::string(title), rect);
}

void DebugSurface::RememberCoveredAreas() {
    coveredAreas_.clear();
    // The windows drawn this frame that take the pointer; a panel that takes no input (the
    // performance figures) lets taps through to the game below it.
    for (const ImGuiWindow* window : ImGui::GetCurrentContext()->Windows) {
        if (!window->Active || window->Hidden || (window->Flags & ImGuiWindowFlags_NoMouseInputs) != 0 ||
            window->ParentWindow) {
            continue;
        }
        coveredAreas_.push_back(Area{{window->Pos.x, window->Pos.y},
                                     {window->Pos.x + window->Size.x, window->Pos.y + window->Size.y}});
    }
}

// The edges count as covered. At scale 1.5 the pixel (300, 150) is tested as (200, 100) units.
bool DebugSurface::Covers(glm::vec2 displayPixel) const {
    const glm::vec2 pixel = displayPixel / scale_;
    return std::any_of(coveredAreas_.begin(), coveredAreas_.end(), [&](const Area& area) {
        return pixel.x >= area.min.x && pixel.y >= area.min.y && pixel.x <= area.max.x &&
               pixel.y <= area.max.y;
    });
}

bool DebugSurface::WantsKeys() const {
    UseContext use(context_.get());
    return ImGui::GetIO().WantCaptureKeyboard;
}

bool DebugSurface::WantsText() const {
    UseContext use(context_.get());
    return ImGui::GetIO().WantTextInput;
}

DebugSurface::QueuedInput DebugSurface::QueuedInput::Of(Kind kind) {
    QueuedInput input;
    input.kind = kind;
    return input;
}

// The move goes first and is applied for the same frame as the press, so ImGui sees the press at
// its own position.
void DebugSurface::PointerDown(glm::vec2 pixel) {
    PointerMove(pixel);
    QueuedInput press = QueuedInput::Of(QueuedInput::Kind::Button);
    press.down = true;
    queue_.push_back(std::move(press));
}

void DebugSurface::PointerMove(glm::vec2 pixel) {
    QueuedInput move = QueuedInput::Of(QueuedInput::Kind::Move);
    move.position = pixel;
    queue_.push_back(std::move(move));
}

// A tap queues move, press, move, release, move away. One frame takes the first two, the next
// frame the following two, and the third moves the pointer away, so ImGui still sees the release
// where the finger lifted.
void DebugSurface::PointerUp(glm::vec2 pixel) {
    PointerMove(pixel);
    queue_.push_back(QueuedInput::Of(QueuedInput::Kind::Button));
    // A finger that lifts hovers nothing.
    PointerMove({-FLT_MAX, -FLT_MAX});
}

void DebugSurface::Wheel(float lines) {
    QueuedInput wheel = QueuedInput::Of(QueuedInput::Kind::Wheel);
    wheel.wheel = lines;
    queue_.push_back(std::move(wheel));
}

void DebugSurface::Key(const KeyPress& press) {
    const std::optional<int> code = ConsoleKeyCodeOf(press.name);
    if (!code) {
        return;
    }
    QueuedInput key = QueuedInput::Of(QueuedInput::Kind::KeyDown);
    key.key = *code;
    key.ctrl = press.ctrl;
    key.shift = press.shift;
    key.alt = press.alt;
    queue_.push_back(std::move(key));
}

void DebugSurface::Text(std::string_view utf8) {
    QueuedInput text = QueuedInput::Of(QueuedInput::Kind::Text);
    text.text = std::string(utf8);
    queue_.push_back(std::move(text));
}

// Must run before ImGui::NewFrame, with the context current. Moves, wheel and text are gathered up
// to the first button or key event, which is the last one taken; the rest waits for later frames.
void DebugSurface::ApplyQueuedInput() {
    ImGuiIO& io = ImGui::GetIO();
    for (int key : keysToRelease_) {
        io.KeysDown[key] = false;
    }
    keysToRelease_.clear();
    io.KeyCtrl = io.KeyShift = io.KeyAlt = false;
    while (!queue_.empty()) {
        const QueuedInput input = std::move(queue_.front());
        queue_.pop_front();
        bool endsFrame = false;
        switch (input.kind) {
            case QueuedInput::Kind::Move:
                // The mark for no pointer is passed on as it is: dividing it by a scale below 1
                // would overflow to minus infinity.
                io.MousePos = input.position.x == -FLT_MAX
                                  ? ImVec2(-FLT_MAX, -FLT_MAX)
                                  : ImVec2(input.position.x / scale_, input.position.y / scale_);
                break;
            case QueuedInput::Kind::Button:
                io.MouseDown[0] = input.down;
                endsFrame = true;
                break;
            case QueuedInput::Kind::Wheel:
                io.MouseWheel += input.wheel;
                break;
            case QueuedInput::Kind::KeyDown:
                // KeysDown has a fixed size. A code outside it is dropped, but its modifiers still
                // apply and the step still ends.
                if (input.key >= 0 && input.key < IM_ARRAYSIZE(io.KeysDown)) {
                    io.KeysDown[input.key] = true;
                    keysToRelease_.push_back(input.key);
                }
                io.KeyCtrl = input.ctrl;
                io.KeyShift = input.shift;
                io.KeyAlt = input.alt;
                endsFrame = true;
                break;
            case QueuedInput::Kind::Text:
                io.AddInputCharactersUTF8(input.text.c_str());
                break;
        }
        if (endsFrame) {
            break;
        }
    }
}

}  // namespace engine
