#!/usr/bin/env bash
# Run in src/. Each line of the file $1 is a layer followed by the layers that it uses.
grep -rn '^#include "' . | awk -v rules="$1" '
  function layerOf(path, parts) {
    split(path, parts, "/")
    return parts[1] == "engine" ? parts[1] "/" parts[2] : parts[1]
  }
  function allow(layer, used, count, names, i) {
    if ((layer, used) in allowed) return
    allowed[layer, used] = 1
    count = split(uses[used], names, " ")
    for (i = 1; i <= count; i++) allow(layer, names[i])
  }
  BEGIN {
    while ((getline < rules) > 0) uses[$1] = $0
    for (layer in uses) allow(layer, layer)
    FS = "\""
  }
  {
    from = layerOf(substr($1, 3))
    if ((from, layerOf($2)) in allowed) next
    sub(/#include $/, "", $1)
    print "src/" substr($1, 3) " error: " from " may not include " $2
    failed = 1
  }
  END { exit failed }'
