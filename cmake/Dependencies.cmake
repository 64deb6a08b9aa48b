# Every library that the build uses; tools/packages.txt names their Debian packages.

find_package(PkgConfig REQUIRED)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer)
set_property(TARGET PkgConfig::Sdl PROPERTY INTERFACE_COMPILE_OPTIONS "")  # its feature macros are not for us
pkg_check_modules(Gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(Fonts REQUIRED IMPORTED_TARGET freetype2 harfbuzz libunibreak)
pkg_check_modules(Http REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(Xml REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(Zip REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(Sqlite REQUIRED IMPORTED_TARGET sqlite3)

find_package(Protobuf REQUIRED)
find_package(spdlog REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_program(VELMORA_PYTHON python3 HINTS /usr/bin REQUIRED)

# Asio, CLI11, glm, nlohmann-json and utfcpp are headers on the system's include path.
