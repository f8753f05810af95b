#!/bin/sh
# Synthesises the eight capture sounds (named by the CaptureSound raw values) into
# resources/sounds/<Name>.oga. Every sound is our own: sines, harmonics and noise shaped by
# envelopes in FFmpeg's aevalsrc, encoded as mono Ogg Vorbis. Re-run after changing a recipe:
#   tools/make-sounds.sh [output-folder]
set -eu

out=${1:-$(dirname "$0")/../resources/sounds}
mkdir -p "$out"

# name|duration in seconds|expression of t (amplitude stays within -1..1)
recipes='Hero|0.70|0.30*(sin(2*PI*523.25*t)*exp(-4*t)+sin(2*PI*659.25*t)*exp(-4*(t-0.08))*gte(t,0.08)+sin(2*PI*783.99*t)*exp(-3*(t-0.16))*gte(t,0.16)+0.5*sin(2*PI*1046.5*t)*exp(-3*(t-0.24))*gte(t,0.24))*min(1,t*200)
Submarine|0.80|0.55*sin(2*PI*(620+8*sin(2*PI*6*t))*t)*exp(-5*t)*min(1,t*100)
Blow|0.45|0.45*(random(0)*2-1)*sin(PI*t/0.45)*sin(PI*t/0.45)*(0.6+0.4*sin(2*PI*3*t))
Frog|0.30|0.6*sin(2*PI*170*t+2*sin(2*PI*340*t))*(0.5+0.5*sin(2*PI*28*t))*sin(PI*t/0.30)
Funk|0.36|0.35*(sin(2*PI*392*t)+sin(6*PI*392*t)/3+sin(10*PI*392*t)/5)*exp(-12*t)*lt(t,0.15)+0.35*(sin(2*PI*587.33*t)+sin(6*PI*587.33*t)/3+sin(10*PI*587.33*t)/5)*exp(-12*(t-0.16))*gte(t,0.16)
Sosumi|0.55|0.5*sin(2*PI*1046.5*t)*exp(-14*t)*lt(t,0.14)+0.5*sin(2*PI*1567.98*t)*exp(-9*(t-0.14))*gte(t,0.14)
Basso|0.55|0.5*(sin(2*PI*110*t)+0.5*sin(4*PI*110*t)+0.25*sin(6*PI*110*t))*exp(-6*t)*min(1,t*150)
Pop|0.12|0.7*sin(2*PI*(300*t+4000*t*t))*exp(-40*t)*min(1,t*2000)'

echo "$recipes" | while IFS='|' read -r name duration expression; do
    ffmpeg -nostdin -hide_banner -loglevel error -y \
        -f lavfi -i "aevalsrc=exprs='$expression':s=48000:d=$duration" \
        -ac 1 -c:a libvorbis -q:a 4 -map_metadata -1 -fflags +bitexact "$out/$name.oga"
    echo "$out/$name.oga"
done
