/** Three soft rising notes. The audio device is held only while they sound. */
export function chime() {
  const audio = new AudioContext();
  for (const [index, frequency] of [659, 784, 1047].entries()) {
    const start = audio.currentTime + index * 0.18;
    const tone = new OscillatorNode(audio, { frequency });
    const volume = new GainNode(audio);
    volume.gain.setValueAtTime(0.18, start).exponentialRampToValueAtTime(0.001, start + 1);
    tone.connect(volume).connect(audio.destination);
    tone.start(start);
    tone.stop(start + 1);
  }
  setTimeout(() => audio.close(), 2000);
}
