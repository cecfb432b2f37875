# Sourced by scripts/web: how each library the game links is built for the web from its Debian
# source, into the static prefix build/web-libs/prefix that the web preset links against.
# emscripten's own ports download from the internet and are never used.

# name, the desktop build's binary package (whose source and version are built), what it is for.
libraries=(
  "zlib zlib1g-dev compression, for libpng and FreeType"
  "libpng libpng-dev PNG, for SDL2_image"
  "freetype libfreetype-dev font rasterizing, for SDL2_ttf"
  "harfbuzz libharfbuzz-dev text shaping, for SDL2_ttf"
  "libogg libogg-dev Ogg streams, for libvorbis"
  "libvorbis libvorbis-dev Vorbis decoding (vorbisfile)"
  "sdl2 libsdl2-dev SDL2"
  "sdl2-image libsdl2-image-dev SDL2_image"
  "sdl2-mixer libsdl2-mixer-dev SDL2_mixer"
  "sdl2-ttf libsdl2-ttf-dev SDL2_ttf"
  "box2d libbox2d-dev Box2D"
  "sqlite libsqlite3-dev SQLite"
  "libcrypto libssl-dev OpenSSL's libcrypto (AES-256-CBC, PBKDF2-HMAC-SHA1, Base64)"
)

# What the desktop build has and the web build leaves out, said after every build.
left_out=(
  "SDL2_image: JPEG, TIFF, WebP, AVIF and JXL codecs (the game ships PNG only)"
  "SDL2_mixer: FLAC, MOD, MIDI, MP3 and Opus music (the game plays Ogg Vorbis and WAV)"
  "FreeType: Brotli (WOFF2 fonts; the game ships TrueType fonts)"
  "Rubber Band: the time stretch (the practice round plays its songs at 1x only)"
)

# The configure checks that run a test program run it on node; emscripten's own choice of node
# flags is refused by current node, and its output loads only without node's fetch.
cmake_library() {
  local dir=$1
  shift
  emcmake cmake -S "$dir" -B "$objects" -G Ninja -Wno-dev \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF \
    "-DCMAKE_CROSSCOMPILING_EMULATOR=$(command -v node);--no-experimental-fetch" "$@" &&
    cmake --build "$objects" -j "$jobs" &&
    cmake --install "$objects"
}

# A pkg-config file for a static library whose CMake build writes one only when shared:
# NAME, what it needs (Requires.private), the library.
write_pc() {
  mkdir -p "$prefix/lib/pkgconfig"
  printf 'prefix=%s\nName: %s\nDescription: %s for the web build\nVersion: %s\nRequires: sdl2\nRequires.private: %s\nLibs: -L${prefix}/lib -l%s\nCflags: -I${prefix}/include/SDL2\n' \
    "$prefix" "$1" "$1" "$upstream" "$2" "$3" >"$prefix/lib/pkgconfig/$1.pc"
}

# A copy of the source to build in, for the builds that work inside their tree.
copy_tree() {
  rm -rf "$objects"
  cp -a "$1" "$objects"
}

build_zlib() {
  copy_tree "$1"
  (cd "$objects" && emconfigure ./configure --static --prefix="$prefix" && emmake make -j "$jobs" libz.a &&
    emmake make install)
}

build_libpng() {
  cmake_library "$1" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DPNG_HARDWARE_OPTIMIZATIONS=OFF -DZLIB_ROOT="$prefix"
}

build_freetype() {
  cmake_library "$1" -DFT_REQUIRE_ZLIB=ON -DFT_REQUIRE_PNG=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_HARFBUZZ=ON
}

# Without threads: the page has one.
build_harfbuzz() {
  cmake_library "$1" -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF \
    -DCMAKE_DISABLE_FIND_PACKAGE_Threads=ON
}

build_libogg() {
  cmake_library "$1" -DINSTALL_DOCS=OFF -DBUILD_TESTING=OFF
}

build_libvorbis() {
  cmake_library "$1" -DOGG_ROOT="$prefix"
}

build_sdl2() {
  cmake_library "$1" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF
}

build_sdl2-image() {
  cmake_library "$1" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF \
    -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF &&
    write_pc SDL2_image libpng SDL2_image
}

build_sdl2-mixer() {
  cmake_library "$1" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
    -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=VORBISFILE -DSDL2MIXER_WAVE=ON &&
    write_pc SDL2_mixer vorbisfile SDL2_mixer
}

build_sdl2-ttf() {
  cmake_library "$1" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=ON &&
    write_pc SDL2_ttf "freetype2 harfbuzz" SDL2_ttf
}

build_box2d() {
  cmake_library "$1" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
}

# The amalgamation is generated with the host's compiler and tclsh, then compiled for the web
# with Debian's compile-time options; the web build has no threads and loads no extensions.
build_sqlite() {
  copy_tree "$1"
  (cd "$objects" && ./configure >/dev/null && make -j "$jobs" sqlite3.c sqlite3.h) || return
  local version
  version=$(sed -n 's/^#define SQLITE_VERSION *"\(.*\)"/\1/p' "$objects/sqlite3.h")
  emcc -O2 -c "$objects/sqlite3.c" -o "$objects/sqlite3.o" \
    -DSQLITE_SECURE_DELETE -DSQLITE_ENABLE_COLUMN_METADATA -DSQLITE_ENABLE_FTS3 \
    -DSQLITE_ENABLE_FTS3_PARENTHESIS -DSQLITE_ENABLE_RTREE=1 -DSQLITE_SOUNDEX=1 \
    -DSQLITE_OMIT_LOOKASIDE=1 -DSQLITE_ENABLE_DBSTAT_VTAB -DSQLITE_ALLOW_ROWID_IN_VIEW \
    -DSQLITE_ENABLE_UPDATE_DELETE_LIMIT=1 -DSQLITE_ENABLE_JSON1 -DSQLITE_LIKE_DOESNT_MATCH_BLOBS \
    -DSQLITE_USE_URI=1 -DSQLITE_MAX_SCHEMA_RETRY=25 -DSQLITE_MAX_VARIABLE_NUMBER=250000 \
    -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION || return
  mkdir -p "$prefix/lib/pkgconfig" "$prefix/include"
  rm -f "$prefix/lib/libsqlite3.a"
  emar rcs "$prefix/lib/libsqlite3.a" "$objects/sqlite3.o"
  cp "$objects/sqlite3.h" "$objects/src/sqlite3ext.h" "$prefix/include/"
  printf 'prefix=%s\nName: SQLite\nDescription: SQL database engine\nVersion: %s\nLibs: -L${prefix}/lib -lsqlite3\nCflags: -I${prefix}/include\n' \
    "$prefix" "$version" >"$prefix/lib/pkgconfig/sqlite3.pc"
}

# libcrypto alone, in C without assembly, threads or a loadable module.
build_libcrypto() {
  copy_tree "$1"
  (cd "$objects" &&
    CC=emcc AR=emar RANLIB=emranlib ./Configure linux-generic32 no-asm no-threads no-shared no-dso \
      no-engine no-async no-sock no-afalgeng no-ui-console no-tests no-module --prefix="$prefix" \
      --libdir=lib -O2 &&
    make -j "$jobs" build_generated && make -j "$jobs" libcrypto.a libcrypto.pc) || return
  mkdir -p "$prefix/include/openssl" "$prefix/lib/pkgconfig"
  cp "$objects"/include/openssl/*.h "$prefix/include/openssl/"
  cp "$objects/libcrypto.a" "$prefix/lib/"
  cp "$objects/libcrypto.pc" "$prefix/lib/pkgconfig/"
}

# nlohmann::json is headers only: Debian's own, as the desktop build uses them.
install_json_headers() {
  local headers=/usr/include/nlohmann config=/usr/share/cmake/nlohmann_json
  [[ -d $headers && -d $config ]] || die "nlohmann::json's headers are missing: install nlohmann-json3-dev"
  mkdir -p "$prefix/include" "$prefix/share/cmake"
  rm -rf "$prefix/include/nlohmann" "$prefix/share/cmake/nlohmann_json"
  cp -a "$headers" "$prefix/include/"
  cp -a "$config" "$prefix/share/cmake/"
}

# The recipe and the toolchain that a library was built with: a change to either rebuilds it.
recipe_id() {
  local recipe helper
  recipe=$(declare -f "build_$1")
  {
    echo "$recipe"
    for helper in cmake_library copy_tree write_pc; do
      [[ $recipe != *"$helper "* ]] || declare -f "$helper"
    done
    emcc -dumpversion
  } | sha1sum | cut -c1-12
}

stamp_of() { echo "$prefix/.stamps/$1"; }

build_libraries() {
  local entry name bin what src want stamp log id
  update_source_lists
  mkdir -p "$prefix/.stamps" "$cache/logs" "$cache/objects"
  install_json_headers
  for entry in "${libraries[@]}"; do
    read -r name bin what <<<"$entry"
    read -r src want < <(desktop_source "$bin") || die "$bin is not known to apt: cannot tell which $name to build"
    stamp=$(stamp_of "$name")
    id=$(recipe_id "$name")
    if [[ -f $stamp ]] && read -r _ built built_id <"$stamp" && [[ $built_id == "$id" ]] &&
      [[ $built == "$want" || $(sed -n 2p "$stamp") == "wanted $want" ]]; then
      say "$name: built from $src $built"
      continue
    fi
    if ! fetch_source "$src" "$want"; then
      update_source_lists again
      fetch_source "$src" "$want" || die "no version of the source package $src could be fetched (wanted $want)"
    fi
    say "$name: building from $src $fetched_version ($what)"
    [[ -z $fetched_note ]] || say "  note: $fetched_note"
    log=$cache/logs/$name.log
    objects=$cache/objects/$name
    upstream=${fetched_version#*:}
    upstream=${upstream%-*}
    upstream=${upstream%%+*}
    rm -rf "$objects"
    if ! "build_$name" "$fetched_dir" >"$log" 2>&1; then
      tail -20 "$log" >&2
      die "$name could not be built from $src $fetched_version (log: ${log#$root/})"
    fi
    printf '%s %s %s\nwanted %s\n%s\n' "$src" "$fetched_version" "$id" "$want" "$fetched_note" >"$stamp"
  done
  library_status
}

library_status() {
  local entry name bin what stamp src version note missing=0
  say "libraries in ${prefix#$root/}:"
  for entry in "${libraries[@]}"; do
    read -r name bin what <<<"$entry"
    stamp=$(stamp_of "$name")
    if [[ -f $stamp ]]; then
      read -r src version _ <"$stamp"
      note=$(sed -n 3p "$stamp")
      printf 'web:   %-11s %s %s%s\n' "$name" "$src" "$version" "${note:+ ($note)}"
    else
      printf 'web:   %-11s missing: not built yet (scripts/web libs)\n' "$name"
      missing=1
    fi
  done
  say "left out of the web build:"
  printf 'web:   %s\n' "${left_out[@]}"
  return $missing
}
