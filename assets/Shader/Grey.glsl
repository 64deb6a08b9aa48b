// Draws without colour and a little darker: a control that cannot be used.

const vec3 kLuminance = vec3(0.299, 0.587, 0.114);
const float kBrightness = 0.85;

void main() {
    vec4 pixel = Sample(uv) * color;
    gl_FragColor = vec4(vec3(dot(pixel.rgb, kLuminance) * kBrightness), pixel.a);
}
