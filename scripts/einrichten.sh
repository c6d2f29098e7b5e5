# Gemeinsame Einrichtung für scripts/run und scripts/test: fehlende Pakete
# nachinstallieren, dann konfigurieren und bauen. Wird mit "source" eingebunden.
set -euo pipefail

KINOVARK_WURZEL="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

fehlende_pakete() {
  local paket
  grep -v -E '^\s*(#|$)' "$KINOVARK_WURZEL/scripts/pakete.txt" | while read -r paket; do
    dpkg-query -W -f='${Status}' "$paket" 2>/dev/null | grep -q 'install ok installed' || echo "$paket"
  done
}

pakete_installieren() {
  local fehlend
  fehlend=$(fehlende_pakete | tr '\n' ' ')
  [ -z "${fehlend// /}" ] && return 0
  echo "Installiere fehlende Pakete: $fehlend"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $fehlend
}

# bauen VERZEICHNIS [CMAKE-OPTIONEN...]
bauen() {
  local verzeichnis="$1"
  shift
  cmake -S "$KINOVARK_WURZEL" -B "$verzeichnis" -G Ninja "$@"
  cmake --build "$verzeichnis" --parallel "$(nproc)"
}
