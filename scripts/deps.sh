#!/bin/bash
# Installs the Debian packages Kringlet needs to build (and, with "test", to run its tests) when missing.
set -euo pipefail

packages=(cmake g++ make qt6-base-dev qt6-base-dev-tools qt6-5compat-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins
          qtkeychain-qt6-dev qt6-networkauth-dev qt6-tools-dev qt6-l10n-tools gnome-keyring dbus ccache
          pkg-config libuchardet-dev libzip-dev)
if [[ "${1:-}" == "test" ]]; then
    packages+=(dbus-x11 libsecret-tools python3 python3-aiosmtpd msmtp openssl clang libclang-rt-14-dev chromium
              poppler-utils fonts-wqy-microhei cups printer-driver-cups-pdf desktop-file-utils appstream
              libxml2-utils shared-mime-info qt6-translations-l10n python3-dnslib lintian dpkg-dev)
fi
if [[ "${1:-}" == "run" ]]; then
    packages+=(xvfb)
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if ((${#missing[@]} > 0)); then
    echo "Installing: ${missing[*]}"
    # Only the installation needs root: a normal user is asked for their password by sudo.
    root=()
    if [[ $EUID -ne 0 ]]; then
        if ! command -v sudo >/dev/null; then
            echo "These packages are missing; install them as root, then run this again:" >&2
            echo "    apt-get install ${missing[*]}" >&2
            exit 1
        fi
        root=(sudo)
    fi
    "${root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
