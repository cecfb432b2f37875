# Sourced by scripts/web: Debian source packages fetched with apt-get source into the build's
# cache, through a private apt configuration and state folder. The machine's apt lists hold
# binary packages only, so deb-src entries for the same Debian archive are derived from the
# system's sources; the system's own configuration and lists are only read.

apt_dir=$cache/apt
apt_opts=(
  -o "Dir::Etc::SourceList=/dev/null"
  -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
  -o "Dir::State::Lists=$apt_dir/lists"
  -o "Dir::Cache=$apt_dir/cache"
)

# The system's source entries for the Debian archive, turned into deb-src entries: one-line
# lists ("deb [options] URI suite components") and deb822 stanzas ("Types: deb").
derive_sources() {
  local SL SP file
  eval "$(apt-config shell SL Dir::Etc::sourcelist/f SP Dir::Etc::sourceparts/d)"
  mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  {
    for file in "$SL" "$SP"*.list; do
      [[ -f $file ]] || continue
      awk '$1 == "deb" && /debian/ { $1 = "deb-src"; print }' "$file"
    done
  } >"$apt_dir/sources.list.d/debian-src.list"
  {
    for file in "$SP"*.sources; do
      [[ -f $file ]] || continue
      # One stanza at a time: kept when it is an enabled binary entry of a Debian archive.
      awk 'BEGIN { RS = ""; ORS = "\n\n" }
           {
             n = split($0, lines, "\n"); types = ""; uris = ""; enabled = "yes"; body = ""
             for (i = 1; i <= n; i++) {
               if (lines[i] ~ /^#/) continue
               if (lines[i] ~ /^Types:/) { types = lines[i]; continue }
               if (lines[i] ~ /^URIs:/) uris = lines[i]
               if (lines[i] ~ /^Enabled:/) enabled = tolower(lines[i])
               body = body lines[i] "\n"
             }
             if (types ~ /[ \t]deb([ \t]|$)/ && uris ~ /debian/ && enabled !~ /no/)
               printf "Types: deb-src\n%s\n", body
           }' "$file"
    done
  } >"$apt_dir/sources.list.d/debian-src.sources"
  [[ -s $apt_dir/sources.list.d/debian-src.list || -s $apt_dir/sources.list.d/debian-src.sources ]] ||
    die "no Debian archive among the system's apt sources ($SL, $SP): no source packages to fetch"
}

# Reads the source indexes into the private lists: once, and again when a day old.
update_source_lists() {
  local stamp=$apt_dir/lists/.updated
  if [[ -f $stamp && -n $(find "$stamp" -mmin -1440) && ${1:-} != again ]]; then return; fi
  derive_sources
  rm -f "$apt_dir/lists/.unavailable"
  say "reading the Debian source indexes (apt-get update, private lists in ${apt_dir#$root/})"
  local log=$cache/logs/apt-update.log
  mkdir -p "$cache/logs"
  if ! apt-get "${apt_opts[@]}" update >"$log" 2>&1; then
    grep -E '^(E|W):' "$log" >&2 || tail -5 "$log" >&2
    die "apt-get update of the source indexes failed (log: ${log#$root/})"
  fi
  touch "$stamp"
}

# Debian versions, newest first.
sort_versions() {
  local -a sorted=()
  local v i j
  while read -r v; do
    [[ -n $v ]] || continue
    sorted+=("$v")
    for ((i = ${#sorted[@]} - 1; i > 0; i--)); do
      j=$((i - 1))
      dpkg --compare-versions "${sorted[i]}" gt "${sorted[j]}" || break
      v=${sorted[i]}
      sorted[i]=${sorted[j]}
      sorted[j]=$v
    done
  done
  printf '%s\n' "${sorted[@]}"
}

# "SOURCE VERSION" of the binary package that the desktop build uses: the installed one, else
# the one apt would install.
desktop_source() {
  local bin=$1 line
  if line=$(dpkg-query -W -f '${db:Status-Status} ${source:Package} ${source:Version}' "$bin" 2>/dev/null) &&
    [[ $line == installed\ * ]]; then
    echo "${line#installed }"
    return
  fi
  apt-cache show --no-all-versions "$bin" 2>/dev/null | awk '
    /^Package:/ { pkg = $2 } /^Version:/ { ver = $2 }
    /^Source:/ { src = $2; if ($3 != "") { sver = $3; gsub(/[()]/, "", sver) } }
    END { if (pkg == "") exit 1; print (src ? src : pkg), (sver ? sver : ver) }'
}

# Fetches and unpacks SOURCE, preferring VERSION, else the newest that the archive serves: sets
# fetched_dir and fetched_version, and fetched_note when another version had to be taken.
# Fails when the source indexes list no version that downloads.
fetch_source() {
  local src=$1 want=$2 v dsc dir tried=" " listed
  fetched_note= fetched_dir= fetched_version=
  mkdir -p "$cache/downloads" "$cache/sources"
  listed=" $(apt-cache "${apt_opts[@]}" showsrc "$src" 2>/dev/null | awk '/^Version:/ { print $2 }' | sort_versions | tr '\n' ' ')"
  for v in "$want" $listed; do
    [[ $tried == *" $v "* ]] && continue
    tried+="$v "
    dir=$cache/sources/$src-${v#*:}
    if [[ -d $dir ]]; then
      fetched_dir=$dir fetched_version=$v
      break
    fi
    [[ $listed == *" $v "* ]] || continue
    # Listed in the indexes yet missing from the archive's pool: not tried again until the next update.
    grep -qsxF "$src=$v" "$apt_dir/lists/.unavailable" && continue
    say "  fetching $src $v (apt-get source)"
    if ! (cd "$cache/downloads" && apt-get "${apt_opts[@]}" source --download-only "$src=$v") \
      >>"$cache/logs/fetch-$src.log" 2>&1; then
      say "  $src $v is listed but could not be downloaded from the archive"
      echo "$src=$v" >>"$apt_dir/lists/.unavailable"
      continue
    fi
    dsc=$cache/downloads/${src}_${v#*:}.dsc
    rm -rf "$dir.unpacking"
    dpkg-source -x "$dsc" "$dir.unpacking" >>"$cache/logs/fetch-$src.log" 2>&1 ||
      die "dpkg-source could not unpack $dsc (log: build/web-libs/logs/fetch-$src.log)"
    mv "$dir.unpacking" "$dir"
    fetched_dir=$dir fetched_version=$v
    break
  done
  [[ -n $fetched_dir ]] || return 1
  if [[ $fetched_version != "$want" ]]; then
    fetched_note="the desktop build has $want, which the archive no longer serves; built from $fetched_version"
  fi
}
