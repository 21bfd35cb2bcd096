#!/usr/bin/env bash
# Makes a throw-away certificate authority and a server certificate for 127.0.0.1 and localhost,
# signed by it, a certificate it signed for another host name (wrong-host), and a second authority
# that signed nothing (a client that trusts only that one must refuse the server). Keys live only in the output folder of the test run.
#   make_test_certs.sh OUTDIR
set -euo pipefail
out=$1
mkdir -p "$out"
cd "$out"
if [ -s server.pem ] && [ -s ca.pem ] && [ -s other-ca.pem ] && [ -s wrong-host.pem ]; then
  exit 0
fi
days=30
openssl req -x509 -newkey rsa:2048 -nodes -keyout ca.key -out ca.pem -days $days \
  -subj "/CN=Water Sort test authority" -addext "basicConstraints=critical,CA:TRUE" \
  -addext "keyUsage=critical,keyCertSign,cRLSign" 2>/dev/null
openssl req -x509 -newkey rsa:2048 -nodes -keyout other-ca.key -out other-ca.pem -days $days \
  -subj "/CN=Some other authority" -addext "basicConstraints=critical,CA:TRUE" \
  -addext "keyUsage=critical,keyCertSign,cRLSign" 2>/dev/null
openssl req -newkey rsa:2048 -nodes -keyout server.key -out server.csr -subj "/CN=127.0.0.1" 2>/dev/null
printf 'subjectAltName=IP:127.0.0.1,DNS:localhost\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n' > server.ext
openssl x509 -req -in server.csr -CA ca.pem -CAkey ca.key -CAcreateserial -out server.pem -days $days \
  -extfile server.ext 2>/dev/null
# Signed by the trusted authority, but for another host name.
openssl req -newkey rsa:2048 -nodes -keyout wrong-host.key -out wrong-host.csr -subj "/CN=wrong.example" 2>/dev/null
printf 'subjectAltName=DNS:wrong.example\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n' > wrong-host.ext
openssl x509 -req -in wrong-host.csr -CA ca.pem -CAkey ca.key -CAcreateserial -out wrong-host.pem -days $days \
  -extfile wrong-host.ext 2>/dev/null
rm -f server.csr server.ext wrong-host.csr wrong-host.ext ca.srl
chmod 600 ./*.key
