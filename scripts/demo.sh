#!/usr/bin/env bash
# Builds the client and the stand-in, starts the stand-in with its demo data on
# loopback, then starts the client against it.
echo "demo.sh: the client does not run yet; only its libraries and tests are built." >&2
exit 1
