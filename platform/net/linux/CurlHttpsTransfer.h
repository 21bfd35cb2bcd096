#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/net/HttpsPost.h"
#include "platform/net/linux/CurlLibrary.h"

namespace engine::detail {

// Where a transfer gets its libcurl: called on the transfer's worker thread.
using CurlLibrarySource = const CurlLibrary& (*)();

// StartHttpsTransfer with the library named: the game's requests use CurlLibrary::Shared. When
// the library cannot be opened the request ends as a connection error carrying the reason, and
// the reason is logged (once per library) when the main thread first sees such a request done.
std::unique_ptr<HttpsTransfer> StartCurlHttpsTransfer(HttpsPostRequest request,
                                                      std::vector<std::string> extraAuthorities,
                                                      CurlLibrarySource library);

}  // namespace engine::detail
