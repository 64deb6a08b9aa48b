// Outlines glyphs whose quads have been grown by the outline's width.
// uv1 and uv2 are the least and greatest corners of the glyph's own rectangle; beyond it lie other glyphs.

uniform vec4 _OutlineColor;
uniform float _OutlineWidth;   // in canvas units
uniform float _PixelsPerUnit;  // what the glyphs were rasterised for; 1 when not set

const int kDirections = 12;
const float kTurn = 6.2831853;

// A glyph's rectangle has a clear rim, so holding the point inside it reads nothing beyond.
float Ink(vec2 at) { return texture2D(_MainTex, clamp(at, uv1, uv2)).a; }

void main() {
    vec2 reach = _TexelSize * _OutlineWidth * (_PixelsPerUnit > 0.0 ? _PixelsPerUnit : 1.0);
    float around = 0.0;
    for (int i = 0; i < kDirections; ++i) {
        float angle = kTurn * float(i) / float(kDirections);
        around += Ink(uv + vec2(cos(angle), sin(angle)) * reach);
    }
    float outline = _OutlineWidth > 0.0 ? min(around, 1.0) * _OutlineColor.a * color.a : 0.0;
    float ink = Ink(uv);
    gl_FragColor = color * ink + vec4(_OutlineColor.rgb, 1.0) * outline * (1.0 - ink);
}
