#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

namespace engine {

// How an image's 32-bit pixels lie in memory.
enum class PixelFormat : std::uint8_t {
    Rgba32,    // bytes R, G, B, A: the images the game loads and makes
    Argb8888,  // one machine word 0xAARRGGBB each: what text is drawn into
};

// Pixels someone else holds, rows `pitch` bytes apart.
struct PixelView {
    const std::uint8_t* data = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;
    PixelFormat format = PixelFormat::Rgba32;
};

// Pixels someone else holds that are to be written, rows `pitch` bytes apart.
struct PixelSpan {
    std::uint8_t* data = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;
    PixelFormat format = PixelFormat::Rgba32;
};

namespace detail {
struct PixelOwnerRelease {
    void (*release)(void* owner) = nullptr;
    void operator()(void* owner) const { release(owner); }
};
}  // namespace detail

// The bytes of a PixelImage: its own zero-filled buffer, or one a decoder made and hands over
// with the function that frees it, so that decoded pixels are not copied again. Copies are deep:
// every image owns its bytes alone.
class PixelBytes {
public:
    using Release = void (*)(void* owner);

    PixelBytes() = default;
    explicit PixelBytes(std::size_t size);
    // `size` bytes at `data`, which stay valid until `release(owner)`; called once, when these
    // bytes go.
    static PixelBytes Adopt(std::uint8_t* data, std::size_t size, void* owner, Release release);

    PixelBytes(const PixelBytes& other);
    PixelBytes& operator=(const PixelBytes& other);
    // Leaves `other` empty.
    PixelBytes(PixelBytes&& other) noexcept;
    PixelBytes& operator=(PixelBytes&& other) noexcept;
    ~PixelBytes() = default;

    std::uint8_t* data() { return data_; }
    const std::uint8_t* data() const { return data_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::uint8_t& operator[](std::size_t at) { return data_[at]; }
    std::uint8_t operator[](std::size_t at) const { return data_[at]; }
    const std::uint8_t* begin() const { return data_; }
    const std::uint8_t* end() const { return data_ + size_; }

    friend bool operator==(const PixelBytes& a, const PixelBytes& b);

private:
    std::unique_ptr<void, detail::PixelOwnerRelease> owner_;
    std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
};

// Pixels in memory, rows packed one after another.
struct PixelImage {
    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::Rgba32;
    PixelBytes bytes;  // width * height * 4

    PixelImage() = default;
    PixelImage(int w, int h, PixelFormat f)
        : width(w),
          height(h),
          format(f),
          bytes(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4u) {}
    // Takes over `bytes`, which must be width * height * 4 of them.
    PixelImage(int w, int h, PixelFormat f, PixelBytes taken)
        : width(w), height(h), format(f), bytes(std::move(taken)) {}

    int Pitch() const { return width * 4; }
    std::uint8_t* Row(int y) { return bytes.data() + static_cast<std::ptrdiff_t>(y) * Pitch(); }
    PixelView View() const { return {bytes.data(), width, height, Pitch(), format}; }
};

}  // namespace engine
