#!/usr/bin/env bash
# Builds the third-party libraries the Windows build links, from Debian 12's own source
# packages, with the mingw-w64 toolchain, into a cache folder that later runs reuse:
#
#   PCRE2 10.42      16-bit code units, Unicode, JIT; static
#   curl 7.88.1      Schannel only, HTTP and HTTPS only, zlib, static
#   GoogleTest       googletest and googlemock, static (for the test programs)
#   libjpeg-turbo    the JPEG encoder of the demo site, static, without SIMD
#   cpp-httplib      the demo site's server: its single header, Debian's patches applied (the
#                    Debian package installs a header split from a shared library instead)
#
# zlib is Debian's libz-mingw-w64-dev, linked as its static libz.a. nlohmann/json, a library
# that is headers only, is copied in from Debian's nlohmann-json3-dev with its CMake package, so
# that the cross build finds it in the prefix without looking into the build machine's
# /usr/include.
#
#   cmake/windows/third-party.sh            builds what is missing; the last line of output is
#                                           the prefix to hand to CMake (CMAKE_PREFIX_PATH)
#
# The sources come through a private apt source list (deb-src lines for bookworm and its
# security updates) with its own lists and cache, so the machine's apt configuration is left
# alone. apt checks each downloaded file against the signed Sources index; each .dsc is also
# checked against the SHA-256 pinned below when that version is the one fetched, and
# dpkg-source checks the tarballs against the .dsc's own checksums before it unpacks them.
# The cache folder is named after this script's contents and the versions built, so a change
# to either builds afresh.
#
# Environment: SMSDOCK_WINDOWS_DEPS_CACHE (default ${XDG_CACHE_HOME:-~/.cache}/smsdock/windows-deps).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
toolchain="$here/../mingw-w64-x86_64.cmake"
cache_root="${SMSDOCK_WINDOWS_DEPS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/smsdock/windows-deps}"
jobs="$(nproc)"

# Source package, the Debian version we build, the SHA-256 of its .dsc. When the archive no
# longer offers that version (security updates replace one another), the newest version of the
# same upstream release that it offers is built instead, checked by apt and dpkg-source alone.
packages=(
    "pcre2 10.42-1 726dafe7a8d07332d4df61edf23f384ddb158b2b263846273d1103b6b9a7c176"
    "curl 7.88.1-10+deb12u15 2744f12e3aef161c0361743fa1b318296b122e566e47f381e4a63320fbcc23f4"
    "googletest 1.12.1-0.2 cc90251040c145be18d5090787d9ec79e48217c6cef3ae78eb20f0e31551404c"
    "libjpeg-turbo 1:2.1.5-2 d718ead0dfbcbc8523665c02a7f7152e31039ded641d022868722623bb3b486d"
    "cpp-httplib 0.11.4+ds-1+deb12u1 a4dde747bbde7cc9fa62cdf50d61140a0eaefb7f1383497ef2d48daf3bf5f9ec"
)
zlib_a=/usr/x86_64-w64-mingw32/lib/libz.a

say() { echo "third-party: $*" >&2; }

apt_dir="$cache_root/apt"
apt_options=(
    -o "Dir::Etc::SourceList=$apt_dir/sources.list"
    -o "Dir::Etc::SourceParts=/dev/null"
    -o "Dir::State::Lists=$apt_dir/lists"
    -o "Dir::State::Status=/var/lib/dpkg/status"
    -o "Dir::Cache=$apt_dir/cache"
    -o "APT::Sandbox::User=root"
    -o "Debug::NoLocking=1"
)

private_apt() {
    mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
    cat >"$apt_dir/sources.list" <<'EOF'
deb-src http://deb.debian.org/debian bookworm main
deb-src http://deb.debian.org/debian bookworm-updates main
deb-src http://deb.debian.org/debian-security bookworm-security main
EOF
    if [[ ! -f "$apt_dir/updated" ]]; then
        apt-get "${apt_options[@]}" -qq update >&2
        touch "$apt_dir/updated"
    fi
}

# The versions of a source package the private list offers, newest first.
offered_versions() {
    apt-cache "${apt_options[@]}" showsrc "$1" 2>/dev/null | sed -n 's/^Version: //p' |
        sort -rV | uniq
}

# fetch NAME VERSION DSC_SHA256 DIR: downloads and unpacks the source package into DIR/src;
# prints the Debian version it unpacked.
fetch() {
    local name="$1" pinned="$2" dsc_sha="$3" dir="$4" version="$2"
    mkdir -p "$dir/download"
    if ! (cd "$dir/download" &&
        apt-get "${apt_options[@]}" -qq source --download-only "$name=$pinned" >/dev/null 2>&1); then
        local upstream="${pinned%-*}" candidate
        version=""
        for candidate in $(offered_versions "$name"); do
            [[ "${candidate%-*}" == "$upstream" ]] || continue
            if (cd "$dir/download" && apt-get "${apt_options[@]}" -qq source --download-only \
                "$name=$candidate" >/dev/null 2>&1); then
                version="$candidate"
                break
            fi
        done
        [[ -n "$version" ]] || { say "no source of $name $upstream can be fetched"; exit 1; }
        say "$name $pinned is no longer offered; building $version"
    fi
    local dsc="$dir/download/${name}_${version#*:}.dsc"
    if [[ "$version" == "$pinned" ]]; then
        echo "$dsc_sha  $dsc" | sha256sum --check --quiet - >&2 ||
            { say "$dsc does not match its pinned SHA-256"; exit 1; }
    fi
    rm -rf "$dir/src"
    # The uploaders' signatures cannot be checked without debian-keyring; the archive's signed
    # index vouches for the .dsc instead, so dpkg-source's warning about them is kept in the log.
    dpkg-source --require-strong-checksums -x "$dsc" "$dir/src" >"$dir/unpack.log" 2>&1 ||
        { cat "$dir/unpack.log" >&2; exit 1; }
    echo "$version"
}

# cmake_build SOURCE BUILD PREFIX [OPTIONS...]
cmake_build() {
    local source="$1" build="$2" prefix="$3"
    shift 3
    cmake -S "$source" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF \
        "$@" >"$build.log" 2>&1 || { tail -30 "$build.log" >&2; exit 1; }
    cmake --build "$build" --parallel "$jobs" >>"$build.log" 2>&1 || { tail -30 "$build.log" >&2; exit 1; }
    cmake --install "$build" >>"$build.log" 2>&1
}

build_pcre2() {
    cmake_build "$1" "$2" "$3" -DBUILD_STATIC_LIBS=ON -DPCRE2_BUILD_PCRE2_8=OFF \
        -DPCRE2_BUILD_PCRE2_16=ON -DPCRE2_SUPPORT_UNICODE=ON -DPCRE2_SUPPORT_JIT=ON \
        -DPCRE2_BUILD_PCRE2GREP=OFF -DPCRE2_BUILD_TESTS=OFF
}

build_curl() {
    # Naming libz.a keeps curl's CMake from taking libz.dll.a, whose zlib1.dll Windows lacks
    # (Wine ships one, so the missing DLL would go unnoticed in the tests).
    cmake_build "$1" "$2" "$3" -DBUILD_CURL_EXE=OFF -DBUILD_TESTING=OFF -DENABLE_MANUAL=OFF \
        -DHTTP_ONLY=ON -DCURL_USE_SCHANNEL=ON -DCURL_USE_OPENSSL=OFF -DCURL_USE_LIBSSH2=OFF \
        -DCURL_USE_LIBPSL=OFF -DUSE_LIBIDN2=OFF -DUSE_NGHTTP2=OFF -DCURL_BROTLI=OFF \
        -DCURL_ZSTD=OFF -DCURL_DISABLE_LDAP=ON -DENABLE_UNIX_SOCKETS=OFF -DCURL_ZLIB=ON \
        -DZLIB_LIBRARY="$zlib_a" -DZLIB_INCLUDE_DIR=/usr/x86_64-w64-mingw32/include
}

build_googletest() {
    cmake_build "$1" "$2" "$3" -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON
}

build_libjpeg-turbo() {
    cmake_build "$1" "$2" "$3" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF \
        -DWITH_SIMD=OFF -DCMAKE_INSTALL_DEFAULT_LIBDIR=lib
}

build_cpp-httplib() {
    mkdir -p "$3/include"
    cp "$1/httplib.h" "$3/include/"
}

# copy_licence NAME SOURCE PREFIX: the licence texts a program that links the library carries
# along (the Windows package's third-party notices), into PREFIX/share/licenses/NAME/.
copy_licence() {
    local files
    case "$1" in
        pcre2) files=(LICENCE) ;;
        curl) files=(COPYING) ;;
        libjpeg-turbo) files=(LICENSE.md README.ijg) ;;
        cpp-httplib) files=(LICENSE) ;;
        *) return ;;  # GoogleTest is linked into the test programs only
    esac
    mkdir -p "$3/share/licenses/$1"
    local file
    for file in "${files[@]}"; do
        cp "$2/$file" "$3/share/licenses/$1/"
    done
}

copy_headers_only_libraries() {
    local prefix="$1"
    [[ -f /usr/include/nlohmann/json.hpp ]] ||
        { say "nlohmann/json is missing (package nlohmann-json3-dev)"; exit 1; }
    mkdir -p "$prefix/include" "$prefix/share/cmake"
    cp -r /usr/include/nlohmann "$prefix/include/"
    cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
    mkdir -p "$prefix/share/licenses/nlohmann-json"
    cp /usr/share/doc/nlohmann-json3-dev/copyright "$prefix/share/licenses/nlohmann-json/"
    echo "nlohmann-json3-dev $(dpkg-query -W -f='${Version}' nlohmann-json3-dev)" >>"$prefix/VERSIONS"
}

work=""

main() {
    [[ -f "$zlib_a" ]] || { say "$zlib_a is missing (package libz-mingw-w64-dev)"; exit 1; }
    local key
    key="$(cat "${BASH_SOURCE[0]}" "$toolchain" | sha256sum | cut -c1-16)"
    local prefix="$cache_root/$key"
    if [[ -f "$prefix/.complete" ]]; then
        echo "$prefix"
        return
    fi
    say "building the third-party libraries for Windows into $prefix"
    private_apt
    work="$(mktemp -d "$cache_root/work.XXXXXX")"
    trap 'rm -rf "$work"' EXIT
    rm -rf "$prefix"
    mkdir -p "$prefix"
    local entry name pinned sha version
    for entry in "${packages[@]}"; do
        read -r name pinned sha <<<"$entry"
        version="$(fetch "$name" "$pinned" "$sha" "$work/$name")"
        say "$name $version"
        "build_$name" "$work/$name/src" "$work/$name/build" "$prefix"
        copy_licence "$name" "$work/$name/src" "$prefix"
        echo "$name $version" >>"$prefix/VERSIONS"
    done
    copy_headers_only_libraries "$prefix"
    touch "$prefix/.complete"
    # Builds made by earlier versions of this script are of no further use.
    find "$cache_root" -mindepth 1 -maxdepth 1 -type d -regex '.*/[0-9a-f]\{16\}' \
        ! -path "$prefix" -exec rm -rf {} +
    echo "$prefix"
}

main
