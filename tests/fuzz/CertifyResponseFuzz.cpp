// The verification service's answer comes from the network: any body must be taken or refused
// without a crash, and what is taken must read the same after a round through its own text.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "framework/compliance/CertifyResponse.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    const auto object = corvane::certify_response::ObjectOf(body);
    if (!object) {
        return 0;
    }
    const auto answer = corvane::certify_response::ReadAnswer(*object);
    const auto again = corvane::certify_response::ObjectOf(answer.text);
    if (!again) {
        std::abort();
    }
    const auto reread = corvane::certify_response::ReadAnswer(*again);
    if (reread.code != answer.code || reread.data != answer.data) {
        std::abort();
    }
    return 0;
}
