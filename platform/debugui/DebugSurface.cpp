#include "platform/debugui/DebugSurface.h"

#include "platform/base/Log.h"
#include "platform/debugui/ConsoleKeys.h"
#include "platform/input/KeyPress.h"
#include "platform/ui/FontLocator.h"
#include "platform/ui/FontSet.h"

#include <imgui.h>

#include <glm/common.hpp>

#include <algorithm>
#include <cfloat>

namespace engine {
namespace {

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

DebugSurface::DebugSurface(Options options) {
    ImGuiContext* previous = ImGui::GetCurrentContext();
    context_.reset(ImGui::CreateContext());
    ImGui::SetCurrentContext(previous);

    UseContext use(context_.get());
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // the console keeps no layout between runs
    io.LogFilename = nullptr;
    io.BackendPlatformName = "watersort-engine-input";
    io.BackendRendererName = "watersort-draw-target";
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    io.MousePos = ImVec2(-FLT_MAX, -FLT_MAX);
    MapKeys(io);
    LoadFonts(options);
}

DebugSurface::~DebugSurface() {
    if (frameOpen_) {
        UseContext use(context_.get());
        ImGui::EndFrame();
    }
}

void DebugSurface::LoadFonts(const Options& options) {
    ImGuiIO& io = ImGui::GetIO();
    const auto& font = FontLocator::GameFont();
    if (options.chineseGlyphs && font) {
        fontBytes_ = FontSet::Game().FileBytes();
    }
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
        if (!io.Fonts->AddFontFromMemoryTTF(data, static_cast<int>(fontBytes_->size()), options.fontPixelSize,
                                            &config, io.Fonts->GetGlyphRangesChineseSimplifiedCommon())) {
            Log::Warningf("[DebugSurface] can't load {}; the console shows Latin text only",
                          font->path.string());
        }
    }
    if (io.Fonts->Fonts.empty()) {
        ImFontConfig config;
        config.SizePixels = options.fontPixelSize;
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
    if (frameOpen_) {
        ImGui::EndFrame();
    }
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(std::max(displayPixels.x, 1)),
                            static_cast<float>(std::max(displayPixels.y, 1)));
    io.DisplayFramebufferScale = ImVec2(1.0f, 1.0f);
    io.DeltaTime = static_cast<float>(std::max(deltaSeconds, 1.0e-4));
    ApplyQueuedInput();
    ImGui::NewFrame();
    frameOpen_ = true;
}

void DebugSurface::Render(DrawTarget& target) {
    if (!frameOpen_) {
        return;
    }
    UseContext use(context_.get());
    ImGui::Render();
    frameOpen_ = false;
    RememberCoveredAreas();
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
    RememberCoveredAreas();
}

void DebugSurface::RememberCoveredAreas() {
    coveredAreas_.clear();
    const ImDrawData* drawData = ImGui::GetDrawData();
    if (!drawData) {
        return;
    }
    // Each window draws into its own list, background first, so the bounds of a list's
    // vertices are the window's area on screen.
    for (int i = 0; i < drawData->CmdListsCount; ++i) {
        const ImDrawList& list = *drawData->CmdLists[i];
        if (list.VtxBuffer.Size == 0) {
            continue;
        }
        Area area{{FLT_MAX, FLT_MAX}, {-FLT_MAX, -FLT_MAX}};
        for (const ImDrawVert& vertex : list.VtxBuffer) {
            area.min = glm::min(area.min, glm::vec2(vertex.pos.x, vertex.pos.y));
            area.max = glm::max(area.max, glm::vec2(vertex.pos.x, vertex.pos.y));
        }
        coveredAreas_.push_back(area);
    }
}

bool DebugSurface::Covers(glm::vec2 pixel) const {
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
                io.MousePos = ImVec2(input.position.x, input.position.y);
                break;
            case QueuedInput::Kind::Button:
                io.MouseDown[0] = input.down;
                endsFrame = true;
                break;
            case QueuedInput::Kind::Wheel:
                io.MouseWheel += input.wheel;
                break;
            case QueuedInput::Kind::KeyDown:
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
