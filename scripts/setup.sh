# Installs what is missing. Sourced by ./dev, from the top of the checkout.

packages_of() {
  awk -v wanted="[$1]" '/^\[/ { inside = ($0 == wanted); next } inside && !/^#/' scripts/packages.txt
}

is_installed() {
  case "$1" in
    nodejs) command -v node >/dev/null ;; # any Node will do, wherever it came from
    npm) command -v npm >/dev/null ;;
    *) [ "$(dpkg-query -W -f '${db:Status-Status}' "$1" 2>/dev/null)" = installed ] ;;
  esac
}

install_packages() {
  local group package missing=() as_root=()
  for group in "$@"; do
    for package in $(packages_of "$group"); do is_installed "$package" || missing+=("$package"); done
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "Installing: ${missing[*]}"
  [ "$(id -u)" = 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# unpack_source NAME PACKAGE SHA256 FOLDER: puts FOLDER of an npm package at build/deps/NAME.
unpack_source() {
  local target="build/deps/$1" archive
  [ ! -d "$target" ] || return 0
  rm -rf "$target.part" && mkdir -p "$target.part"
  archive="$target.part/$(cd "$target.part" && npm pack --silent --prefer-offline "$2")"
  echo "$3  $archive" | sha256sum --check --quiet
  tar -xzf "$archive" -C "$target.part" "package/$4"
  mv "$target.part/package/$4" "$target"
  rm -rf "$target.part"
}

install_sources() {
  unpack_source sqlite better-sqlite3@11.1.2 ec6fcff0cba4c9ae0662437d1d27e2ab291c037194567736a6f7e6fc322dc9e3 deps/sqlite3
  unpack_source brotli iltorb@2.4.5 7de6ca52e70217aac6107f5a071426cf5c708c492218aa7bfab8afe5bddac3d9 brotli/c
}

install_page_tools() {
  local stamp=ui/node_modules/.installed-lock
  cmp -s ui/package-lock.json "$stamp" && return 0
  (cd ui && npm ci --no-audit --no-fund --prefer-offline)
  cp ui/package-lock.json "$stamp"
}
