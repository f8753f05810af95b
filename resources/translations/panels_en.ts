<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Quarlo</name>
    <message>
        <source>mockup</source>
        <translation>Mockup</translation>
    </message>
    <message>
        <source>corners</source>
        <translation>Corners</translation>
    </message>
    <message>
        <source>transform</source>
        <translation>Transform</translation>
    </message>
    <message>
        <source>size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>scale</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>%lld°</source>
        <translation>%lld°</translation>
    </message>
    <message>
        <source>rotation.x</source>
        <translation>Tilt X</translation>
    </message>
    <message>
        <source>rotation.y</source>
        <translation>Tilt Y</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>background</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>effects</source>
        <translation>Effects</translation>
    </message>
    <message>
        <source>transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>gradient</source>
        <translation>Gradient</translation>
    </message>
    <message>
        <source>image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>import.image</source>
        <translation>Import Image</translation>
    </message>
    <message>
        <source>loading.wallpapers</source>
        <translation>Loading wallpapers…</translation>
    </message>
    <message>
        <source>blur</source>
        <translation>Blur</translation>
    </message>
    <message>
        <source>saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>brightness</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>noise</source>
        <translation>Noise</translation>
    </message>
    <message>
        <source>layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>padding</source>
        <translation>Padding</translation>
    </message>
    <message>
        <source>export.size</source>
        <translation>Export Size</translation>
    </message>
    <message>
        <source>%@ — %@</source>
        <translation>%@ — %@</translation>
    </message>
    <message>
        <source>%lld × %lld</source>
        <translation>%lld × %lld</translation>
    </message>
    <message>
        <source>social.presets</source>
        <translation>Social Media Sizes</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Radial</source>
        <translation>Radial</translation>
    </message>
    <message>
        <source>Angular</source>
        <translation>Angular</translation>
    </message>
    <message>
        <source>Use 2 colors</source>
        <translation>Use 2 colors</translation>
    </message>
    <message>
        <source>Use 3 colors</source>
        <translation>Use 3 colors</translation>
    </message>
    <message>
        <source>Randomize</source>
        <translation>Randomize</translation>
    </message>
</context>
</TS>
