#pragma once

#include <string_view>

namespace corvane {

// What the app-services façade forwards to: the publisher's SDK or the stand-in without it.
class IAppHandler {
public:
    virtual ~IAppHandler() = default;

    virtual void Init() = 0;
    virtual void RequestStoreReview() = 0;
    virtual void ShowUserProtocol() = 0;
    virtual void ShowPrivacyPolicy() = 0;
    virtual bool GetBool(std::string_view key) = 0;
};

}  // namespace corvane
