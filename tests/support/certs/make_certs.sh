#!/usr/bin/env bash
# Makes the loopback test servers' certificates in this folder:
#   ca.pem                            the test CA (tests point SMSDOCK_CA_FILE at it)
#   localhost.pem / localhost.key     server certificate for 127.0.0.1 and localhost
#   wrong_host.pem / wrong_host.key   server certificate for another host name, same CA
#   expired.pem / expired.key         server certificate for localhost, same CA, valid only in 2020
#   unknown_ca.pem / unknown_ca.key   server certificate for localhost from a CA no test trusts
# The CA keys are thrown away; run the script again to replace all of them at once.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
days=36500
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

ca() {  # ca <certificate file> <key file> <common name>
    openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes \
        -keyout "$2" -out "$1" -days "$days" -subj "/CN=$3" \
        -addext "basicConstraints=critical,CA:TRUE" \
        -addext "keyUsage=critical,keyCertSign,cRLSign"
}

request() {  # request <name> <common name> <subjectAltName>: a key and its signing request
    openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes \
        -keyout "$1.key" -out "$work/$1.csr" -subj "/CN=$2"
    printf 'basicConstraints=CA:FALSE\nkeyUsage=critical,digitalSignature\nextendedKeyUsage=serverAuth\nsubjectAltName=%s\n' \
        "$3" >"$work/$1.ext"
}

leaf() {  # leaf <name> <common name> <subjectAltName> <CA certificate> <CA key>
    request "$1" "$2" "$3"
    openssl x509 -req -in "$work/$1.csr" -CA "$4" -CAkey "$5" -CAcreateserial \
        -CAserial "$work/$1.srl" -out "$1.pem" -days "$days" -extfile "$work/$1.ext"
}

ca ca.pem "$work/ca.key" "SmsDock Test CA"
leaf localhost localhost "DNS:localhost,IP:127.0.0.1" ca.pem "$work/ca.key"
leaf wrong_host wrong-host.invalid "DNS:wrong-host.invalid" ca.pem "$work/ca.key"

# A validity in the past takes "openssl ca", which keeps a small database of its own.
request expired localhost "DNS:localhost,IP:127.0.0.1"
mkdir "$work/issued"
touch "$work/index.txt"
echo 1000 >"$work/serial"
printf '[ca]\ndefault_ca = test\n[test]\ndatabase = %s/index.txt\nnew_certs_dir = %s/issued\nserial = %s/serial\ndefault_md = sha256\npolicy = any\n[any]\ncommonName = supplied\n' \
    "$work" "$work" "$work" >"$work/ca.cnf"
openssl ca -batch -config "$work/ca.cnf" -cert ca.pem -keyfile "$work/ca.key" \
    -in "$work/expired.csr" -out expired.pem -notext -extfile "$work/expired.ext" \
    -startdate 20200101000000Z -enddate 20201231235959Z

ca "$work/unknown-ca.pem" "$work/unknown-ca.key" "SmsDock Unknown CA"
leaf unknown_ca localhost "DNS:localhost,IP:127.0.0.1" "$work/unknown-ca.pem" "$work/unknown-ca.key"

chmod 644 ./*.key ./*.pem
