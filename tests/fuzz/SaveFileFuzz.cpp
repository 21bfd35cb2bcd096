// Save files come from the device's storage: whatever they hold must load or be refused, never
// crash, and a record that loads must save and load back as itself.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "framework/record/IOUtils.h"
#include "framework/record/JsonPrivateResolver.h"
#include "framework/record/RecordData.h"
#include "platform/base/Log.h"

namespace {

using corvane::IOUtils;
using corvane::RecordData;

void RequireRoundTrip(const corvane::ReadResult<RecordData>& read) {
    if (!read) {
        return;
    }
    const auto again = IOUtils::ReadEncryptedText<RecordData>(
        IOUtils::RijndaelEncrypt(IOUtils::SerializeObject(*read.value)));
    if (!again || !(*again.value == *read.value)) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStandardErrorEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // The input as a whole file, and as the JSON inside a well-encrypted file.
    RequireRoundTrip(IOUtils::ReadEncryptedText<RecordData>(input));
    RequireRoundTrip(IOUtils::ReadEncryptedText<RecordData>(IOUtils::RijndaelEncrypt(input)));
    return 0;
}
