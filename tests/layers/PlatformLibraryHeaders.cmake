# The headers of the libraries behind platform/: SDL and its add-ons, OpenSSL, curl, Dear ImGui,
# fontconfig and FreeType, OpenGL, JNI, emscripten, the test service's HTTP library. Only
# platform/ may include them, and there only in the sources of the folders that talk to them.
set(platform_library_header
    "^(SDL[^/]*\\.h|SDL2/.*|openssl/.*|curl/.*|imgui.*|fontconfig/.*|ft2build\\.h|freetype/.*|GL/.*|GLES.*|jni\\.h|emscripten.*|httplib\\.h)$")

# Folders of platform/ whose headers may name those libraries: the back-ends that talk to a
# library, and the code of one kind of device.
set(platform_backend_folder "/(sdl|openssl|linux|android|web|desktop)/")
