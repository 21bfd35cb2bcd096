/*
 * Manages the ownership of a byte buffer through a `unique_ptr` to an opaque owner with a run-time
 * release function, while `data_` and `size_` only describe the bytes. Self-made and adopted
 * buffers therefore share the same destruction and move paths, and a copy turns either kind into a
 * self-made one.
 */
#include "platform/render/Pixels.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace engine {
namespace {

void DeleteOwnBuffer(void* buffer) {
    delete[] static_cast<std::uint8_t*>(buffer);
}

}  // namespace

PixelBytes::PixelBytes(std::size_t size) {
    // Zero bytes allocate nothing, so data stays null and there is no owner to release.
    if (size == 0) {
        return;
    }
    data_ = new std::uint8_t[size]();
    owner_ =
        std::unique_ptr<void, detail::PixelOwnerRelease>(data_, detail::PixelOwnerRelease{DeleteOwnBuffer});
    size_ = size;
}

PixelBytes PixelBytes::Adopt(std::uint8_t* data, std::size_t size, void* owner, Release release) {
    PixelBytes bytes;
    // `unique_ptr` skips its deleter for a null owner, so `release` runs only when `owner` is
    // non-null.
    bytes.owner_ =
        std::unique_ptr<void, detail::PixelOwnerRelease>(owner, detail::PixelOwnerRelease{release});
    bytes.data_ = data;
    bytes.size_ = size;
    return bytes;
}

PixelBytes::PixelBytes(const PixelBytes& other) : PixelBytes(other.size_) {
    if (size_ != 0) {
        std::memcpy(data_, other.data_, size_);
    }
}

PixelBytes& PixelBytes::operator=(const PixelBytes& other) {
    // The copy is complete before the old bytes go, so a failed allocation leaves this object
    // unchanged.
    if (this != &other) {
        *this = PixelBytes(other);
    }
    return *this;
}

PixelBytes::PixelBytes(PixelBytes&& other) noexcept
    : owner_(std::move(other.owner_)),
      data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)) {}

PixelBytes& PixelBytes::operator=(PixelBytes&& other) noexcept {
    // Frees the old buffer with its own release function, then takes over the other's.
    owner_ = std::move(other.owner_);
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    return *this;
}

bool operator==(const PixelBytes& a, const PixelBytes& b) {
    return a.size_ == b.size_ && std::equal(a.begin(), a.end(), b.begin());
}

}  // namespace engine
